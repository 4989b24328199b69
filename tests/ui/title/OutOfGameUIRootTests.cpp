// The UI root every out-of-game scene is built with: its canvas, scaler and raycaster, the screen manager's
// three layers in drawing order, and its event system, through which a press and release of the pointer on a
// button of a layer clicks it, also on a screen larger than the 1280 x 720 the screens are laid out for; the
// lobby alone also gets its world camera.
#include "app/startup/OutOfGameUIRoot.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraClearFlags.h"
#include "platform/render/Display.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace Vantrel::Engine
{
namespace
{

struct ScreenSize
{
    int width;
    int height;
    float scale; // the root canvas's scale factor at this size
};

class OutOfGameUIRootTest : public ::testing::TestWithParam<ScreenSize>
{
protected:
    void Step() { engine.Step(0.016f); }

    Platform::Engine engine;
    Platform::Display display{GetParam().width, GetParam().height};
};

TEST_P(OutOfGameUIRootTest, TheRootCarriesTheLayersInDrawingOrderAndItsEventSystemClicksAButtonOfALayer)
{
    Core::UIManager& manager = OutOfGameUIRoot::Build();
    Step();
    Platform::GameObject& root = manager.gameObject();
    EXPECT_EQ(root.Name(), OutOfGameUIRoot::RootName);
    ASSERT_NE(root.GetComponent<Platform::Canvas>(), nullptr);
    ASSERT_NE(root.GetComponent<Platform::GraphicRaycaster>(), nullptr);
    const auto* scaler = root.GetComponent<Platform::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->UiScaleMode(), Platform::CanvasScaler::ScaleMode::ConstantPixelSize);
    EXPECT_NEAR(root.GetComponent<Platform::Canvas>()->ScaleFactor(), GetParam().scale, 1e-3f);

    // Bottom, Center and Top, drawn in that order, each over the whole screen.
    const std::array<std::pair<Core::UILayerType, const char*>, 3> layers{
        std::pair{Core::UILayerType::Bottom, "Bottom"}, std::pair{Core::UILayerType::Center, "Center"},
        std::pair{Core::UILayerType::Top, "Top"}};
    for (std::size_t i = 0; i < layers.size(); ++i)
    {
        Platform::Transform& layer = manager.GetUILayer(layers[i].first);
        EXPECT_EQ(layer.gameObject().Name(), layers[i].second);
        EXPECT_EQ(&root.Transform().GetChild(i), &layer);
        const auto& rect = Platform::UIFactory::RectOf(layer.gameObject());
        EXPECT_EQ(rect.AnchorMin(), Platform::Vector2(0, 0));
        EXPECT_EQ(rect.AnchorMax(), Platform::Vector2(1, 1));
        EXPECT_EQ(rect.SizeDelta(), Platform::Vector2(0, 0));
    }
    ASSERT_NE(Platform::EventSystem::Current(), nullptr);
    EXPECT_EQ(&Platform::EventSystem::Current()->gameObject().Transform().Parent()->gameObject(), &root);

    // A button in the middle of the centre layer, pressed and released there through the input system.
    Platform::Button& button =
        Platform::UIFactory::CreateButton("Play", manager.GetUILayer(Core::UILayerType::Center), "Play");
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });
    Step();
    Platform::InputSystem& input = Platform::InputSystem::Of(engine);
    input.SetMousePresent(true);
    input.MoveMouse({GetParam().width / 2.0f, GetParam().height / 2.0f});
    input.PressMouseButton(0);
    Step();
    input.ReleaseMouseButton(0);
    Step();
    EXPECT_EQ(clicks, 1);

    // Off the button (160 x 30 pixels): no click.
    input.MoveMouse({GetParam().width / 2.0f + 200.0f, GetParam().height / 2.0f});
    input.PressMouseButton(0);
    Step();
    input.ReleaseMouseButton(0);
    Step();
    EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, OutOfGameUIRootTest,
                         ::testing::Values(ScreenSize{1280, 720, 1.0f}, ScreenSize{1920, 1080, 1.0f}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST(OutOfGameUIRootScenes, EveryOutOfGameSceneAndNoOtherGetsTheRoot)
{
    std::vector<std::string> names;
    for (const auto& [name, builder] : OutOfGameUIRoot::SceneBuilders())
    {
        EXPECT_TRUE(static_cast<bool>(builder)) << name;
        names.push_back(name);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"GameLobby", "LevelEditor", "Lobby", "TestRoom", "TitleScene"}));
}

TEST(OutOfGameUIRootScenes, OnlyTheLobbyGetsAWorldCameraForItsVirtualCamerasToPlace)
{
    for (const auto& [name, builder] : OutOfGameUIRoot::SceneBuilders())
    {
        SCOPED_TRACE(name);
        Platform::Engine engine;
        builder(Platform::Scene());
        engine.Step(0.016f);
        const Platform::Camera* camera = Platform::Camera::Main();
        if (name != "Lobby")
        {
            EXPECT_EQ(camera, nullptr);
            continue;
        }
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->gameObject().Name(), OutOfGameUIRoot::LobbyCameraName);
        EXPECT_EQ(camera->ClearFlags(), Platform::CameraClearFlags::SolidColor);
    }
}

} // namespace
} // namespace Vantrel::Engine
