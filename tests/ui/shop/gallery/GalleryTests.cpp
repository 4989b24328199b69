// The lobby's 3D gallery as the lobby loads it: a model for every skin of every runner the lists show and a
// player may race, exactly one shown at a time, a drag turning it by whole degrees and the wheel moving the
// camera within the preset's range, but only in a lobby session, not over the screens and not while locked.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "app/startup/OutOfGameUIRoot.h"
#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/HeroData.h"
#include "definition/hero.pb.h"
#include "match/core/session/records/LobbySessionState.h"
#include "match/core/ui/IGalleryController.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/toolkit/SimpleObjectPool.h"
#include "session/launcher/GameLauncher.h"
#include "skills/effects/EffectPoolManager.h"
#include "tests/support/backend/UserStateSamples.h"
#include "ui/lobby/LobbyVirtualCamera.h"
#include "ui/lobby/LobbyVirtualCameraBrain.h"
#include "ui/shop/GalleryControlData.h"
#include "ui/shop/GalleryController.h"
#include "ui/shop/RunnerUpgradeUI.h"
#include "ui/shop/RunnersUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Engine::Data::DataManager;
using UI::GalleryController;

// The effect row the lobby's stage bursts on a runner's new level.
constexpr std::int32_t kLevelUpEffectId = 40001;

// Hero id to its skin ids, for the runners the lists show and a player may race.
std::map<std::int32_t, std::set<std::int32_t>> DisplayedSkins()
{
    // Ordered containers on both levels, so the result compares with the map a test collects from
    // the gallery by plain ==. A runner gets its entry from the first insert below, so one whose
    // skin list is missing or empty has no key at all.
    std::map<std::int32_t, std::set<std::int32_t>> skins;
    const DataManager& tables = DataManager::Instance();
    for (const auto& hero : tables.AllHeroes())
    {
        // The null check stands first because the two checks after it read through the pointer. A
        // runner must pass both flags: one that is displayed but not playable, or playable but
        // hidden, counts for nothing here.
        if (hero == nullptr || !hero->ShouldDisplay() || !hero->Playable)
        {
            continue;
        }
        // Find has two ways to come back empty, a null pointer for an unknown hero and a null list
        // behind a valid pointer, and the loop below dereferences both levels.
        if (const auto* list = tables.CharacterSkinData().Find(hero->ID); list != nullptr && *list != nullptr)
        {
            for (const auto& skin : **list)
            {
                skins[hero->ID].insert(skin->ID);
            }
        }
    }
    return skins;
}

// Brings up a lobby with its launcher, camera and gallery, and reads what is on show from the
// scene objects as well as from the controller. The helpers play real pointer input through the
// input system a frame at a time, so session state, lock and screens can stop it as they do for a
// player.
class LobbyGallery : public LobbyScreenFixture
{
protected:
    void SetUp() override
    {
        // As in the game, the launcher is older than the lobby.
        launcher = &Platform::GameObject::Create("GameLauncher").AddComponent<Engine::GameLauncher>();
        Step();
        EnterLobby();
        // The lobby scene's world camera, which the scene's builder makes.
        Engine::OutOfGameUIRoot::BuildLobbyCamera();
        Step();
        // Looked up after the lobby and its camera have had a frame. The assertion is fatal, and
        // gtest runs no test body after a fatal failure in SetUp, so the tests use the pointer
        // without checking it again.
        gallery = GalleryController::Current();
        ASSERT_NE(gallery, nullptr) << "the lobby scene carries the gallery";
    }

    // The (hero, skin) of every model now shown.
    std::vector<std::pair<std::int32_t, std::int32_t>> Shown() const
    {
        // Collects each active model instead of stopping at the first, so a model left on by
        // mistake appears as a second entry and the size checks in the tests catch it.
        std::vector<std::pair<std::int32_t, std::int32_t>> shown;
        for (const auto& [hero, skins] : gallery->LobbyHeroes())
        {
            for (const auto& [skin, info] : skins)
            {
                // ActiveSelf is the model's own flag and says nothing of its parents. A model
                // under a hidden hero root still counts as shown here, which is why the runners
                // screen test checks the root separately.
                if (info.Tm.Get() != nullptr && info.Tm->gameObject().ActiveSelf())
                {
                    shown.emplace_back(hero, skin);
                }
            }
        }
        return shown;
    }
    // Needs a selected model. After SetHero with a skin that has none, SelectedHero is null and
    // this must not be called.
    Platform::Transform& ShownModel() const { return gallery->SelectedHero()->transform(); }
    float ShownYaw() const
    {
        float yaw = ShownModel().LocalEulerAngles().y;
        // Maps the upper half of the circle to negative angles, so a small turn the negative way
        // reads as such: a yaw of 359 becomes 359 - 360 = -1, the value the drag test expects.
        return yaw > 180.0f ? yaw - 360.0f : yaw;
    }

    // A drag with the primary button from one screen point to another, one frame a step.
    void Drag(Platform::Vector2 from, Platform::Vector2 to)
    {
        // The pointer is moved to the start before the button goes down, so the press lands on
        // that point, and the move gets a frame of its own with the button held. Pressing and
        // moving within one frame would leave no held movement to measure.
        Platform::InputSystem& input = Platform::InputSystem::Of(engine);
        input.MoveMouse(from);
        input.PressMouseButton(0);
        Step();
        input.MoveMouse(to);
        Step();
        input.ReleaseMouseButton(0);
        Step();
    }
    void Wheel(float steps)
    {
        // The pointer is parked over the stage first, since input over a screen element is not
        // meant for the gallery. Each call is one frame of scrolling; a positive step backs the
        // camera away, as the zoom test shows.
        Platform::InputSystem& input = Platform::InputSystem::Of(engine);
        input.MoveMouse(kOpenGround);
        input.ScrollMouse({0.0f, steps});
        Step();
    }

    // A point of the hub where no screen element lies: over the runner's stage.
    static constexpr Platform::Vector2 kOpenGround{640.0f, 300.0f};

    // Both pointers are borrowed from components in the scene and set in SetUp. The launcher is
    // kept so that a test can switch the lobby session state, on which the gallery's pointer input
    // depends.
    Engine::GameLauncher* launcher = nullptr;
    GalleryController* gallery = nullptr;
};

TEST_F(LobbyGallery, TheLobbyHoldsAModelPerSkinOfEveryShownPlayableRunnerAndTheHubShowsTheSelectedOne)
{
    // Rebuilt from the gallery's own map and compared as a whole with the tables, so a missing
    // skin, an extra skin and a runner that should not be there all fail the same check.
    std::map<std::int32_t, std::set<std::int32_t>> made;
    for (const auto& [hero, skins] : gallery->LobbyHeroes())
    {
        for (const auto& [skin, info] : skins)
        {
            ASSERT_NE(info.Tm.Get(), nullptr);
            EXPECT_EQ(info.Tm->Parent(), gallery->HeroRoot()) << "under the hero root";
            made[hero].insert(skin);
        }
    }
    EXPECT_EQ(made, DisplayedSkins());
    EXPECT_EQ(UI::IGalleryController::Instance(), gallery);
    const std::int32_t selected = FirstPlayableHeroId();
    const auto shown = Shown();
    // Fatal, because the next line reads the first element, which an empty list does not have.
    ASSERT_EQ(shown.size(), 1u) << "the hub shows one runner";
    EXPECT_EQ(shown.front().first, selected);
    EXPECT_EQ(gallery->CurrentHeroId(), selected);
    // The stage's camera rig places the lobby's camera.
    EXPECT_EQ(UI::LobbyVirtualCameraBrain::Instance().Live(), gallery->HeroVirtualCamera());
}

TEST_F(LobbyGallery, SetHeroShowsExactlyTheModelOfThatSkinAndNamesTheHero)
{
    // The subscription is made before the first SetHero of the test, so the list holds the five
    // calls below and nothing from the lobby's own start.
    std::vector<std::int32_t> raised;
    gallery->SelectedHeroUpdated().Subscribe([&](std::int32_t hero) { raised.push_back(hero); });
    struct Case
    {
        std::int32_t hero;
        std::int32_t skin;
        bool shown;
    };
    // The order matters: the two skins of runner 3 show that a change of skin alone swaps the
    // model, and the unknown skin and unknown runner come after valid ones, so a model is on show
    // that has to disappear.
    for (const Case& c : {Case{2, 202, true}, Case{3, 301, true}, Case{3, 303, true}, Case{2, 999, false},
                          Case{99, 9901, false}})
    {
        gallery->SetHero(c.hero, c.skin);
        const auto shown = Shown();
        if (c.shown)
        {
            ASSERT_EQ(shown.size(), 1u) << c.skin;
            EXPECT_EQ(shown.front(), std::make_pair(c.hero, c.skin));
            EXPECT_EQ(gallery->SelectedHero(), &ShownModel().gameObject());
        }
        else
        {
            EXPECT_TRUE(shown.empty()) << "no model for " << c.skin;
            EXPECT_EQ(gallery->SelectedHero(), nullptr);
        }
    }
    // The event follows each call and not each change: 3 appears twice because only its skin
    // changed, and 2 and 99 are raised although no model could be shown for them.
    EXPECT_EQ(raised, (std::vector<std::int32_t>{2, 3, 3, 2, 99}));
}

TEST_F(LobbyGallery, ZoomStopsAtEitherLimitAndFollowsTheRangeInXAndY)
{
    // The two limits differ on all three axes, so the expected x and y tell which end they were
    // taken from. Depth runs from -10 to -4, a range of 6.
    UI::GalleryControlData preset;
    preset.ZoomOutLimit = {1.0f, 3.0f, -10.0f};
    preset.ZoomInLimit = {-1.0f, 1.0f, -4.0f};
    struct Case
    {
        float fromZ;
        float amount;
        Platform::Vector3 expected;
    };
    // Depth is the start plus the amount, held within the range, and x and y follow from how far
    // along it lies. For -5 and -1 the depth is -6, which is 4/6 of the way from -10, so x = -1 +
    // 2 * 2/3 = 1/3 and y = 1 + 2 * 2/3 = 7/3.
    for (const Case& c :
         {Case{-7.0f, 0.0f, {0.0f, 2.0f, -7.0f}}, Case{-7.0f, 100.0f, {1.0f, 3.0f, -4.0f}},
          Case{-7.0f, -100.0f, {-1.0f, 1.0f, -10.0f}}, Case{-5.0f, -1.0f, {1.0f / 3.0f, 7.0f / 3.0f, -6.0f}}})
    {
        // The 9s are deliberately far from any expected value: the result takes only the depth
        // from the start position, and a leak of the old x or y would show at once.
        const Platform::Vector3 at = preset.GetZoomedPosition({9.0f, 9.0f, c.fromZ}, c.amount);
        EXPECT_NEAR(at.x, c.expected.x, 1e-4f) << c.fromZ << " + " << c.amount;
        EXPECT_NEAR(at.y, c.expected.y, 1e-4f) << c.fromZ << " + " << c.amount;
        EXPECT_NEAR(at.z, c.expected.z, 1e-4f) << c.fromZ << " + " << c.amount;
    }

    // The wheel in a lobby session: far enough either way, the camera stands at the lobby preset's limits.
    launcher->SetLobbySessionState(Engine::LobbySessionState::HostInLobby);
    gallery->SetGalleryControlData(preset);
    // Twenty notches instead of an exact number, so the test does not depend on the zoom speed.
    // The way back covers the full 6 units, so a notch has to move the camera at least 0.3;
    // notches beyond the limit change nothing.
    for (int i = 0; i < 20; ++i)
    {
        Wheel(1.0f);
    }
    EXPECT_NEAR(gallery->CameraPosition().z, -10.0f, 1e-4f) << "the wheel up backs away";
    // The controller's own position and the virtual camera's transform are checked separately,
    // since a zoom that updates the first without moving the second would be invisible to the
    // player.
    EXPECT_NEAR(gallery->HeroVirtualCamera()->transform().LocalPosition().z, -10.0f, 1e-4f);
    for (int i = 0; i < 20; ++i)
    {
        Wheel(-1.0f);
    }
    EXPECT_NEAR(gallery->CameraPosition().z, -4.0f, 1e-4f);
    EXPECT_NEAR(gallery->CameraPosition().x, 1.0f, 1e-4f) << "at the zoom-in depth, the zoom-out limit's x";
}

TEST_F(LobbyGallery, ADragTurnsTheShownRunnerByTheFlooredAngle)
{
    launcher->SetLobbySessionState(Engine::LobbySessionState::HostInLobby);
    gallery->SetHero(2, 201);
    // 0.3 degrees a pixel, a drag to the left turns the positive way; the angle accumulates.
    struct Case
    {
        float pixelsLeft;
        float yaw;
    };
    // Pixels are summed over the cases because the angle carries on from one drag to the next: 3,
    // then 3 - 5 = -2, then -2 + 101 = 99.
    float accumulated = 0.0f;
    // At 0.3 degrees a pixel the sums give 0.9, -0.6 and 29.7 degrees, floored to 0, -1 and 29.
    // The middle case tells flooring from truncation, which would give 0.
    for (const Case& c : {Case{3.0f, 0.0f}, Case{-5.0f, -1.0f}, Case{101.0f, 29.0f}})
    {
        accumulated += c.pixelsLeft;
        Drag(kOpenGround, {kOpenGround.x - c.pixelsLeft, kOpenGround.y});
        // The controller keeps the unrounded angle and floors only what the model shows. Were the
        // floored value carried on, the steps would run 0, -2, 28 and the last case would miss its
        // 29.
        EXPECT_NEAR(gallery->ModelAngle(), accumulated * 0.3f, 1e-3f);
        EXPECT_NEAR(ShownYaw(), c.yaw, 1e-3f) << "after " << accumulated << " pixels";
    }
    // Showing a runner turns it back.
    gallery->SetHero(3, 301);
    EXPECT_NEAR(ShownYaw(), 0.0f, 1e-3f);
}

TEST_F(LobbyGallery, PointerInputIsIgnoredOutsideALobbySessionWhileLockedAndOverTheScreens)
{
    gallery->SetHero(2, 201);
    // Read after SetHero, so the comparisons below measure the wheel alone. They are exact,
    // without tolerance, because ignored input must leave the values untouched.
    const float startZ = gallery->CameraPosition().z;
    Drag(kOpenGround, {kOpenGround.x - 100.0f, kOpenGround.y});
    Wheel(2.0f);
    EXPECT_EQ(gallery->ModelAngle(), 0.0f) << "outside a lobby session";
    EXPECT_EQ(gallery->CameraPosition().z, startZ);

    launcher->SetLobbySessionState(Engine::LobbySessionState::HostInLobby);
    // The session is now open, so the lock is the one thing left to hold the same drag and wheel
    // back.
    gallery->SetLockRotation(true);
    Drag(kOpenGround, {kOpenGround.x - 100.0f, kOpenGround.y});
    Wheel(2.0f);
    EXPECT_EQ(gallery->ModelAngle(), 0.0f) << "while locked";
    EXPECT_EQ(gallery->CameraPosition().z, startZ);

    gallery->SetLockRotation(false);
    // Taken from the laid-out screen, so the press lands on the button wherever the layout puts
    // it. The drag then leaves the button, which shows that where it starts decides, not where it
    // ends.
    const Platform::Vector2 playButton = Screens().ScreenCenter("Bottom/LobbyUI/Play/PlayButton");
    // Released far from the button, so the press is no click.
    Drag(playButton, {playButton.x - 200.0f, playButton.y + 300.0f});
    EXPECT_EQ(gallery->ModelAngle(), 0.0f)
        << "a drag that starts over a button at " << playButton.x << "," << playButton.y;

    // The counter-check for the zeros above: with session open, lock off and the start over the
    // stage, 100 pixels give 100 * 0.3 = 30 degrees, so the earlier drags were held back by their
    // conditions and not by a drag that never works.
    Drag(kOpenGround, {kOpenGround.x - 100.0f, kOpenGround.y});
    EXPECT_NEAR(gallery->ModelAngle(), 30.0f, 1e-3f) << "the same drag over the stage";
}

TEST_F(LobbyGallery, TheRunnersScreenBringsItsRunnerFocusedViewAndClosingItRestoresTheLobbys)
{
    // A fatal assertion inside a helper returns from the helper only; this macro ends the test as
    // well, before the screens are opened on an account that is not ready.
    ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
    SyncAccount();
    // A copy, not a reference: the gallery changes its current preset when the screen opens, and
    // the comparison at the end needs the values from before.
    const UI::GalleryControlData lobby = gallery->CurrentGalleryControlData();
    ASSERT_FALSE(lobby.IsRunnerFocused);
    Platform::GameObject& platform = gallery->transform().Find("HeroPlatform")->gameObject();
    Platform::GameObject& effect = gallery->transform().Find("RunnerUIPlatformEffect")->gameObject();
    ASSERT_NE(ScreenManager().OpenUI<UI::RunnersUI>(), nullptr);
    Step(3);
    EXPECT_TRUE(gallery->CurrentGalleryControlData().IsRunnerFocused);
    EXPECT_FALSE(platform.ActiveSelf());
    EXPECT_TRUE(effect.ActiveSelf());
    EXPECT_NEAR(gallery->HeroVirtualCamera()->transform().LocalPosition().z,
                gallery->CurrentGalleryControlData().CameraPosition.z, 1e-4f);
    ASSERT_NE(gallery->SelectedHero(), nullptr);
    const std::int32_t focused = gallery->CurrentHeroId();
    // The runner's place comes from its table row, so the check holds whichever runner the screen
    // focuses on. It would be weak for a row whose x is 0, the place on the platform.
    const Platform::Vector3 place = DataManager::Instance().GetHero(focused)->GalleryPosition;
    EXPECT_NEAR(ShownModel().LocalPosition().x, place.x, 1e-4f) << "the runner at its place in the row";

    ASSERT_TRUE(ScreenManager().CloseUI<UI::RunnersUI>());
    Step(3);
    EXPECT_EQ(gallery->CurrentGalleryControlData(), lobby);
    EXPECT_TRUE(platform.ActiveSelf());
    EXPECT_FALSE(effect.ActiveSelf());
    EXPECT_TRUE(gallery->HeroRoot()->gameObject().ActiveSelf()) << "the models shown again";
    EXPECT_NEAR(ShownModel().LocalPosition().x, 0.0f, 1e-4f) << "back on the platform";
}

TEST_F(LobbyGallery, ASuccessfulRunnerUpgradeBurstsTheLevelUpEffectOnceAtTheStage)
{
    ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
    SyncAccount();
    ASSERT_NE(ScreenManager().OpenUI<UI::RunnersUI>(), nullptr);
    Step(3);
    Screens().Click("Center/RunnersUI/Detail/RankUpButton");
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::RunnerUpgradeUI>(); }));
    Step(2);
    // The answer is queued before the click that sends the request, so the call finds its script
    // however soon it reaches the server.
    frontend::UpgradeHeroResponse answer;
    *answer.mutable_userstate() = UserStateSamples::Accepted();
    server.Enqueue("/frontend.Hero/UpgradeHero", CallScript().Answer(answer));
    Screens().Click("Top/RunnerUpgradeUI/Panel/UpgradeButton");
    // The escape lock is held while the upgrade runs, so its release marks the end. The count
    // after it makes sure one request went out, and not none or two.
    ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsEscapeLocked(); })) << "the upgrade ends";
    ASSERT_EQ(server.Calls("/frontend.Hero/UpgradeHero").size(), 1u);

    const auto* row = DataManager::Instance().EffectData().Find(kLevelUpEffectId);
    ASSERT_TRUE(row != nullptr && *row != nullptr) << "the stage's effect row is in the table";
    const std::string path = (*row)->EffectPath;
    // Filled by the predicate below through its reference capture and used again after the wait,
    // so the later checks look at the very pool in which the effect appeared.
    Platform::SimpleObjectPool* pool = nullptr;
    ASSERT_TRUE(StepUntilTrue(
        [&]
        {
            // The pool sits under the manager in a child named by the effect's path. That child
            // may not exist yet in the first frames, so a missing holder or pool means "not yet"
            // and the wait goes on.
            Platform::Transform* holder = Engine::EffectPoolManager::Instance().transform().Find(path);
            pool =
                holder != nullptr ? holder->gameObject().GetComponent<Platform::SimpleObjectPool>() : nullptr;
            return pool != nullptr && !pool->ActiveObjects().empty();
        }))
        << "the effect is loaded into its pool and shown";
    ASSERT_EQ(pool->ActiveObjects().size(), 1u) << "once";
    EXPECT_EQ(pool->ActiveObjects().front()->transform().Position(), gallery->HeroRoot()->Position());
    // The row's own life time plus half a second of margin, so the check does not hang on the
    // exact frame in which the effect is put back.
    StepSeconds((*row)->LifeTime + 0.5f);
    EXPECT_TRUE(pool->ActiveObjects().empty()) << "its life time ends it";
}

// The entrance length a model's timeline gives: the first entrance clip on an animation track.
TEST(GalleryEntrance, TheFirstEntranceClipOfAnAnimationTrackGivesTheLength)
{
    // This test has no fixture, so it makes its own engine, and does so before the first game
    // object is created.
    Platform::Engine engine;
    struct Case
    {
        const char* name;
        const char* timeline;
        double seconds;
    };
    // The first case must give 1.25, neither the idle's 0.5 nor the later entrance's 3, so clips
    // are picked by state name and the first match wins. In the second, the activation clip of 2
    // seconds comes earlier in the list and is still passed over. With no match the length is 0.
    for (const Case& c :
         {Case{"entrance after an idle",
               R"({"name": "Show", "tracks": [{"name": "Body", "type": "Animation", "clips": [
                 {"start": 0, "duration": 0.5, "state": "Idle"},
                 {"start": 0.5, "duration": 1.25, "state": "Entrance_Jump"},
                 {"start": 2, "duration": 3, "state": "Entrance_Wave"}]}]})",
               1.25},
          Case{"an activation track does not count",
               R"({"name": "Show", "tracks": [{"name": "Fx", "type": "Activation",
                 "clips": [{"start": 0, "duration": 2}]}, {"name": "Body", "type": "Animation", "clips": [
                 {"start": 0, "duration": 0.75, "state": "Entrance"}]}]})",
               0.75},
          Case{"no entrance", R"({"name": "Show", "tracks": [{"name": "Body", "type": "Animation", "clips": [
                 {"start": 0, "duration": 1, "state": "Idle"}]}]})",
               0.0}})
    {
        Platform::GameObject& model = Platform::GameObject::Create("Model");
        auto& director = model.AddComponent<Platform::PlayableDirector>();
        director.SetPlayableAsset(Platform::TimelineAsset::Parse(c.timeline));
        EXPECT_DOUBLE_EQ(GalleryController::GetEntranceDuration(&director), c.seconds) << c.name;
    }
    // The two ways of having nothing to measure, a director without an asset and no director at
    // all, both answer 0 instead of failing, so a caller needs no check of its own.
    Platform::GameObject& bare = Platform::GameObject::Create("Bare");
    EXPECT_EQ(GalleryController::GetEntranceDuration(&bare.AddComponent<Platform::PlayableDirector>()), 0.0)
        << "a director without a timeline";
    EXPECT_EQ(GalleryController::GetEntranceDuration(nullptr), 0.0);
}

} // namespace
} // namespace Vantrel::Testing
