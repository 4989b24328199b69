/*
 * Checks two listeners that react to events: one picks a volume profile and antialiasing mode by
 * quality level, the other switches lights and ambient colours by game phase. Both are built on a
 * bare engine and stepped once so that they start up. After that each event is checked straight
 * after its trigger, without another step, so the reaction has to be immediate.
 */
#include "hero/world/EnvironmentController.h"
#include "hero/world/GraphicVolumeManager.h"
#include "hero/world/GraphicVolumeManagerEvent.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/CameraRenderData.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Volume.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::AntialiasingMode;

class GraphicVolumeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"Low", "Medium", "High"})
        {
            profiles.push_back(std::make_shared<Platform::VolumeProfile>(Platform::VolumeProfile{name}));
        }
    }
    // The quality level is global and would otherwise carry over into later tests.
    void TearDown() override { Platform::QualitySettings::SetQualityLevel(0); }

    // Builds the manager with its volume, and with camera data only on request; without it the
    // manager is given null. The caller still has to step the engine before the manager has
    // started.
    GraphicVolumeManager& Make(bool withCameraData)
    {
        Platform::GameObject& object = Platform::GameObject::Create("GraphicVolume");
        volume = &object.AddComponent<Platform::Volume>();
        cameraData = withCameraData ? &object.AddComponent<Platform::CameraRenderData>() : nullptr;
        GraphicVolumeManager& manager = object.AddComponent<GraphicVolumeManager>();
        manager.SetVolume(volume);
        manager.SetCameraData(cameraData);
        // Profiles and modes are matched by position, so both lists need the same order and
        // length.
        manager.SetProfiles(profiles, {AntialiasingMode::None, AntialiasingMode::FastApproximate,
                                       AntialiasingMode::SubpixelMorphological});
        return manager;
    }

    // Declared first, so the engine exists before the other members and is destroyed after them.
    Platform::Engine engine;
    std::vector<std::shared_ptr<Platform::VolumeProfile>> profiles;
    Platform::Volume* volume = nullptr;
    Platform::CameraRenderData* cameraData = nullptr;
};

TEST_F(GraphicVolumeTest, TheQualityLevelPicksTheProfileAndModeOfItsIndex)
{
    // Set before the manager starts, because the first step has to pick up the current level
    // without any event.
    Platform::QualitySettings::SetQualityLevel(2);
    Make(true);
    engine.Step(1.0f / 60.0f); // starts with the engine's level
    EXPECT_EQ(volume->Profile(), profiles[2]);
    EXPECT_EQ(cameraData->Antialiasing(), AntialiasingMode::SubpixelMorphological);
    struct Case
    {
        int level;
        std::size_t index;
    };
    // Levels without a profile (the option value 3 sets level 3 but carries 0) fall back to index 0.
    const Case cases[] = {{1, 1}, {0, 0}, {2, 2}, {3, 0}, {7, 0}, {-1, 0}};
    for (const Case& c : cases)
    {
        GraphicVolumeManagerEvent::Trigger(c.level);
        EXPECT_EQ(volume->Profile(), profiles[c.index]) << c.level;
        EXPECT_EQ(cameraData->Antialiasing(),
                  (std::array{AntialiasingMode::None, AntialiasingMode::FastApproximate,
                              AntialiasingMode::SubpixelMorphological})[c.index])
            << c.level;
    }
}

TEST_F(GraphicVolumeTest, WithoutCameraDataOnlyTheProfileChangesAndADisabledManagerDoesNotListen)
{
    GraphicVolumeManager& manager = Make(false);
    engine.Step(1.0f / 60.0f);
    GraphicVolumeManagerEvent::Trigger(1);
    EXPECT_EQ(volume->Profile(), profiles[1]);
    manager.SetEnabled(false);
    GraphicVolumeManagerEvent::Trigger(2);
    // Still the profile of level 1, so the event for level 2 did not reach the disabled manager.
    EXPECT_EQ(volume->Profile(), profiles[1]);
}

TEST(EnvironmentTest, LightsAreOffUntilTheCountdownAndOffAgainAtTheGameResult)
{
    Platform::Engine engine;
    std::vector<Platform::Transform*> lights;
    for (int i = 0; i < 2; ++i)
    {
        lights.push_back(&Platform::GameObject::Create("Sun").Transform());
    }
    // It goes last so that the indices 0 and 1 checked below are real lights.
    lights.push_back(nullptr); // a missing light is skipped
    EnvironmentController& environment =
        Platform::GameObject::Create("Environment").AddComponent<EnvironmentController>();
    environment.SetDirectionalLights(lights);
    const Platform::Color sky(0.5f, 0.6f, 0.9f, 1), equator(0.4f, 0.4f, 0.4f, 1),
        ground(0.2f, 0.15f, 0.1f, 1);
    environment.SetAmbientColors(sky, equator, ground);
    engine.Step(1.0f / 60.0f);
    struct Case
    {
        GamePhase phase;
        bool lit;
    };
    // The phases run in sequence on one environment, and the light state carries over between
    // them. Running is lit after a countdown but dark after the game result, so it is the history
    // and not the phase itself that decides.
    const Case cases[] = {
        {GamePhase::Loading, false}, {GamePhase::ReadyCamera, false}, {GamePhase::Countdown, true},
        {GamePhase::Running, true},  {GamePhase::RoundResult, true},  {GamePhase::Countdown, true},
        {GamePhase::POTG, true},     {GamePhase::GameResult, false},  {GamePhase::Running, false},
    };
    EXPECT_FALSE(lights[0]->gameObject().ActiveSelf()) << "off from the start";
    for (const Case& c : cases)
    {
        // Resetting the sky to white before each phase shows whether this very phase applied the
        // colours, rather than an earlier one.
        Platform::RenderSettings::SetAmbientSkyColor(Platform::Color::White());
        GamePhaseChangedEvent::Trigger(c.phase);
        EXPECT_EQ(lights[0]->gameObject().ActiveSelf(), c.lit) << static_cast<int>(c.phase);
        EXPECT_EQ(lights[1]->gameObject().ActiveSelf(), c.lit) << static_cast<int>(c.phase);
        // The ambient colours are applied at every countdown, later rounds included.
        EXPECT_EQ(Platform::RenderSettings::AmbientSkyColor() == sky, c.phase == GamePhase::Countdown);
    }
    // These two are not reset in the loop, so they still hold what the last countdown applied.
    EXPECT_EQ(Platform::RenderSettings::AmbientEquatorColor(), equator);
    EXPECT_EQ(Platform::RenderSettings::AmbientGroundColor(), ground);
}

} // namespace
} // namespace Vantrel::Engine::Testing
