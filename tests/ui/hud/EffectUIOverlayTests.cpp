// The pooled overlays of a match of the shipped runners (a host and a client over a delayed loopback), pooled
// from their shipped prefabs under the HUD's centre layer as the match scene pools them: a real blind buff on
// the client's runner covers the client's own screen with the see-through window over its runner and the
// four panels around it, and puts a marker over that runner on the host's screen; the cover goes with the
// buff and at the game result. The cover's geometry and levels, the crosshair's particle speed and the
// highlight grid's scale are tables of cases on the shipped prefabs.

#include "tests/support/match/BuffIds.h"
#include "tests/support/match/MatchFixture.h"
#include "tests/support/ui/ScreenManagerRoot.h"

#include "data/tables/BuffData.h"
#include "data/tables/DataManager.h"
#include "data/tables/EffectUIData.h"
#include "framework/ui/UIManager.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "match/core/session/pools/PoolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/net/RunnerScope.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "skills/status/StatusEffectRegistry.h"
#include "ui/hud/BlindEffectUI.h"
#include "ui/hud/BuffEffectUI.h"
#include "ui/hud/HighlightGridEffectUI.h"
#include "ui/hud/SnipeCrosshairEffectUI.h"

#include <gtest/gtest.h>

#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace BuffIds;

// Shows screen overlays for runners of a hosted match and checks where they stand, how large they
// are and when they go. In the blind buff test the overlays come from pools and are driven by the
// buff itself: it is applied to the host's copy of a runner, travels to the client and brings up a
// different overlay for each peer. The other match tests make a single overlay with Made and call
// it directly. Both peers share one process, one camera and one set of pools, so RunnerOn picks a
// runner's copy by peer, and positions on either peer can be checked with the same projection.
constexpr const char* kCoverPath = "VP_vfx_buff_blind";
// Both paths serve as prefab path and pool name, and must equal the paths in the buff's table row.
constexpr const char* kMarkerPath = "UI_vfx_blind_other";

// SetUp prepares the parts a test needs before StartMatch: status effect kinds, screen layers and
// a main camera.
class EffectUIOverlayMatch : public MatchFixture
{
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        // Registers this fixture's own registry for shared use, so that buffs applied in the match
        // can find their kinds.
        StatusEffect::IStatusEffectRegistry::SetInstance(&_kinds);
        _screens = std::make_unique<Vantrel::Testing::ScreenManagerRoot>();
        Platform::GameObject& eye = Platform::GameObject::Create("Main Camera");
        eye.SetTag(Platform::Camera::kMainCameraTag);
        _camera = &eye.AddComponent<Platform::Camera>();
        eye.transform().SetPosition(Platform::Vector3(0.0f, 4.0f, -25.0f));
    }
    void TearDown() override
    {
        // Clears the pools first, while the layers that hold their copies still exist.
        PoolManager::Instance().Clear();
        // The registered pointer leads to a member of this fixture, so it must be withdrawn before
        // the fixture is destroyed.
        StatusEffect::IStatusEffectRegistry::SetInstance(nullptr);
        MatchFixture::TearDown();
    }

    // The shipped screen effect pooled under the centre layer (two copies, as the match scene pools them).
    void Pool(const std::string& path)
    {
        Platform::Transform& center = _screens->Layer(Core::UILayerType::Center);
        Platform::GameObject* original = Platform::PrefabRegistry::Instantiate(path, &center);
        ASSERT_NE(original, nullptr) << path;
        // Switched off before pooling, so the original itself does not show on the screen or count
        // as an active copy.
        original->SetActive(false);
        PoolManager::Instance().MakePool(path, &center.gameObject(), *original, 2);
    }
    // A shipped screen effect of its own, under the centre layer.
    template <class T> T& Made(const std::string& path)
    {
        Platform::GameObject* made =
            Platform::PrefabRegistry::Instantiate(path, &_screens->Layer(Core::UILayerType::Center));
        // Throws where other helpers use an assertion, because GoogleTest's fatal assertions need
        // a function returning void and this one returns a reference.
        if (made == nullptr || made->GetComponent<T>() == nullptr)
        {
            throw std::runtime_error("no overlay at " + path);
        }
        // Starts hidden, so a test that finds it active knows that the call under test showed it.
        made->SetActive(false);
        return *made->GetComponent<T>();
    }

    // Steps until the given peer has its own copy of the player's runner. With a delayed link the
    // client's copy can appear later than the host's, so the wait is needed for each peer.
    VTHeroController& RunnerOn(NetworkRunner& peer, PlayerRef player)
    {
        VTHeroController* found = nullptr;
        EXPECT_GE(StepUntil(
                      [&]
                      {
                          for (VTHeroController* r : Platform::Object::FindObjectsOfType<VTHeroController>())
                          {
                              found = r->Runner() == &peer && r->PlayerRef() == player ? r : found;
                          }
                          return found != nullptr;
                      }),
                  0);
        return *found;
    }
    // Builds what ApplyEffects takes: the buff's table row and the data of one application. An id
    // missing from the table gives a null row, which the blind test rules out before use.
    BuffApplication Timed(const VTHeroController& target, std::int32_t buffId, float seconds) const
    {
        ObjectActionData data;
        data.TargetId = target.NetworkId();
        data.BuffId = buffId;
        data.SkillLevel = 1;
        data.StartTick = _server->Tick();
        // Turns the duration into an end tick on the host's clock, the same clock as the start
        // tick.
        data.EndTick = Platform::Net::TickTimer::CreateFromSeconds(*_server, seconds).TargetTick();
        const auto* row = Data::DataManager::Instance().Buffs().Find(buffId);
        return {row != nullptr ? row->get() : nullptr, data};
    }

    // The active copies of a pooled overlay.
    template <class T> std::vector<T*> Shown(const std::string& path)
    {
        std::vector<T*> shown;
        if (const auto* active = PoolManager::Instance().GetActiveObjects(path))
        {
            for (Platform::GameObject* object : *active)
            {
                if (object->ActiveSelf())
                {
                    shown.push_back(object->GetComponent<T>());
                }
            }
        }
        return shown;
    }

    static Platform::Vector2 Size(const Platform::RectTransform& rect) { return rect.SizeDelta(); }
    // The name must lead to a child that has a RectTransform, as the panels of the shipped cover
    // do.
    static const Platform::RectTransform& Child(const Platform::Component& owner, const char* name)
    {
        return *dynamic_cast<const Platform::RectTransform*>(owner.transform().Find(name));
    }

    // Held for the whole test because Pool and Made put their overlays under its layers.
    std::unique_ptr<Vantrel::Testing::ScreenManagerRoot> _screens;
    Platform::Camera* _camera = nullptr;

private:
    // Lives as long as the fixture, which the registration in SetUp relies on.
    StatusEffect::StatusEffectRegistry _kinds;
};

TEST_F(EffectUIOverlayMatch, ABlindedRunnersOwnPeerShowsTheCoverAndTheOtherPeerAMarkerOverIt)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main, {0.05, 0.0, 0.0});
    // Pooled before the match starts, so the copies are ready when the buff asks for them.
    Pool(kCoverPath);
    Pool(kMarkerPath);
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    const PlayerRef user = _clients.front()->LocalPlayer();
    // Two copies of one and the same runner: victim is the host's, on which effects are applied,
    // and own is the client's, which receives them over the network.
    VTHeroController& victim = RunnerOn(*_server, user);
    VTHeroController& own = RunnerOn(*_clients.front(), user);
    const BuffApplication blind = Timed(victim, kBlind, 5.0f);
    ASSERT_NE(blind.first, nullptr);
    // Ties the pools made above to the table. With a different path in the row the buff would look
    // for another pool and the wait below would fail without a clear reason.
    ASSERT_EQ(blind.first->BuffEffectPath, kCoverPath);
    ASSERT_EQ(blind.first->OtherBuffEffectPath, kMarkerPath);

    victim.ApplyEffects({blind});
    // Waits for both together, since the marker is on the host while the cover needs the buff to
    // cross the delayed link first.
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      return Shown<UI::BlindEffectUI>(kCoverPath).size() == 1 &&
                             Shown<UI::BuffEffectUI>(kMarkerPath).size() == 1;
                  }),
              0);
    // Gives the overlays frames to place themselves by their targets before positions are read.
    Step(2);
    UI::BlindEffectUI& cover = *Shown<UI::BlindEffectUI>(kCoverPath).front();
    EXPECT_EQ(cover.Target(), &own) << "the cover is the blinded player's own, over its own copy";
    const UI::BuffEffectUI& marker = *Shown<UI::BuffEffectUI>(kMarkerPath).front();
    EXPECT_EQ(marker.Target(), &victim) << "the other peer marks its copy of the runner";

    // The window stands at the screen point over the runner's head; the panels fill the screen around it.
    const auto* controller = own.gameObject().GetComponent<Platform::CharacterController>();
    ASSERT_NE(controller, nullptr);
    // The agent's position plus the controller's full height, the point that the overlays are hung
    // on.
    const Platform::Vector3 head =
        own.AgentTransform().Position() + Platform::Vector3(0.0f, controller->Height(), 0.0f);
    const Platform::Vector3 point = _camera->WorldToScreenPoint(head);
    const Platform::RectTransform& window = *cover.Window();
    EXPECT_NEAR(window.Position().x, point.x, 0.5f);
    EXPECT_NEAR(window.Position().y, point.y, 0.5f);
    EXPECT_EQ(Size(window), Platform::Vector2(768.0f, 768.0f)) << "the buff blinds at level 0";
    const auto* coverRect = dynamic_cast<const Platform::RectTransform*>(&cover.transform());
    ASSERT_NE(coverRect, nullptr);
    // Half the size, because panel sizes are measured from the middle of the cover, where the
    // window's anchored position is zero.
    const Platform::Vector2 half(coverRect->Rect().width / 2.0f, coverRect->Rect().height / 2.0f);
    ASSERT_GT(half.x, 0.0f) << "the cover stretches over the screen";
    const UI::BlindEffectUI::PanelSizes expected =
        UI::BlindEffectUI::PanelsAround(half, window.AnchoredPosition(), Size(window));
    // The upper and lower panels are checked by height and the side panels by width, the dimension
    // in which each has to reach the window's edge.
    EXPECT_FLOAT_EQ(Size(Child(cover, "DimTop")).y, expected.Top);
    EXPECT_FLOAT_EQ(Size(Child(cover, "DimBottom")).y, expected.Bottom);
    EXPECT_FLOAT_EQ(Size(Child(cover, "DimLeft")).x, expected.Left);
    EXPECT_FLOAT_EQ(Size(Child(cover, "DimRight")).x, expected.Right);
    // The particle scale belonging to the full window. The next test covers how both shrink with
    // the level.
    EXPECT_EQ(cover.Particle()->Scale3D, Platform::Vector3(33.0f, 33.0f, 33.0f));

    // The marker follows its runner's head on the host's screen.
    const auto* hostController = victim.gameObject().GetComponent<Platform::CharacterController>();
    const Platform::Vector3 hostHead =
        victim.AgentTransform().Position() + Platform::Vector3(0.0f, hostController->Height(), 0.0f);
    EXPECT_NEAR(marker.transform().Position().x, _camera->WorldToScreenPoint(hostHead).x, 0.5f);

    // Removed on the host alone; the client's cover goes once the change has crossed the link.
    victim.RemoveStatusEffect(kBlind);
    ASSERT_GE(StepUntil(
                  [&] {
                      return Shown<UI::BlindEffectUI>(kCoverPath).empty() &&
                             Shown<UI::BuffEffectUI>(kMarkerPath).empty();
                  }),
              0)
        << "both go with the buff";
    // The reference is still good because a returned overlay is switched off and kept in its pool,
    // not destroyed.
    EXPECT_EQ(cover.Target(), nullptr) << "a pooled cover forgets its runner";

    victim.ApplyEffects({Timed(victim, kBlind, 5.0f)});
    ASSERT_GE(StepUntil([&] { return Shown<UI::BlindEffectUI>(kCoverPath).size() == 1; }), 0);
    {
        // The event concerns the client, so it is raised with the client as the current peer. The
        // check follows without a step, so the cover has to go within the trigger.
        const Platform::Net::RunnerScope scope(*_clients.front());
        GamePhaseChangedEvent::Trigger(GamePhase::GameResult, _clients.front());
    }
    EXPECT_TRUE(Shown<UI::BlindEffectUI>(kCoverPath).empty()) << "the game result takes the cover away";
}

// A blind level with the window's side length and the particle scale it should give.
struct BlindLevel
{
    float level;
    float window;
    float particles;
};

// Works on a cover made for the test and on the host's own runner, so no buff and no network delay
// come into it.
TEST_F(EffectUIOverlayMatch, TheBlindLevelSizesTheWindowAndItsParticlesAndTheRunnersDeathTakesTheCover)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main, {0.05, 0.0, 0.0});
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    VTHeroController& runner = RunnerOn(*_server, _server->LocalPlayer());
    UI::BlindEffectUI& cover = Made<UI::BlindEffectUI>(kCoverPath);
    // Between levels 0 and 1 both values fall evenly to a third: the window from 768 to 256 and
    // the particles from 33 to 11. Level 0.5 gives 768 - 0.5 * 512 = 512 and 33 - 0.5 * 22 = 22.
    // Levels outside the range count as the nearest end, so -1 acts like 0 and 2 like 1.
    for (const BlindLevel& c :
         {BlindLevel{-1.0f, 768.0f, 33.0f}, BlindLevel{0.0f, 768.0f, 33.0f}, BlindLevel{0.5f, 512.0f, 22.0f},
          BlindLevel{1.0f, 256.0f, 11.0f}, BlindLevel{2.0f, 256.0f, 11.0f}})
    {
        SCOPED_TRACE(c.level);
        cover.SetBlind(&runner, c.level);
        EXPECT_TRUE(cover.gameObject().ActiveSelf());
        EXPECT_EQ(Size(*cover.Window()), Platform::Vector2(c.window, c.window));
        EXPECT_EQ(cover.Particle()->Scale3D, Platform::Vector3(c.particles, c.particles, c.particles));
    }
    // A frame with the runner alive comes first, so the disappearance below can be put down to its
    // death.
    Step();
    EXPECT_TRUE(cover.gameObject().ActiveSelf()) << "it follows a living runner";
    Kill(_server->LocalPlayer());
    EXPECT_GE(StepUntil([&] { return !cover.gameObject().ActiveSelf(); }, 2), 0)
        << "a cover whose runner died disappears";
}

// Half the screen, the window's offset from the middle and its side length, with the four panel
// sizes expected.
struct PanelCase
{
    const char* name;
    Platform::Vector2 half;
    Platform::Vector2 position;
    float size;
    UI::BlindEffectUI::PanelSizes panels;
};

// PanelsAround is a static calculation, so this runs without a match or a prefab.
TEST(BlindCoverPanels, ThePanelsFillTheScreenAroundTheWindowAndNeverGoBelowZero)
{
    // Each panel is the half screen, less the window's shift towards that side, less half the
    // window. For the second case the top is 540 - 50 - 128 = 362 and the bottom 540 + 50 - 128 =
    // 462. Past the top, 540 - 500 - 128 would be -88 and is held at 0, while the bottom grows to
    // 912.
    for (const PanelCase& c : {PanelCase{"centred", {960, 540}, {0, 0}, 768, {156, 156, 576, 576}},
                               PanelCase{"up and right", {960, 540}, {100, 50}, 256, {362, 462, 932, 732}},
                               PanelCase{"past the top", {960, 540}, {0, 500}, 256, {0, 912, 832, 832}},
                               PanelCase{"past the left", {960, 540}, {-1000, 0}, 512, {284, 284, 0, 1704}}})
    {
        SCOPED_TRACE(c.name);
        const auto panels =
            UI::BlindEffectUI::PanelsAround(c.half, c.position, Platform::Vector2(c.size, c.size));
        EXPECT_FLOAT_EQ(panels.Top, c.panels.Top);
        EXPECT_FLOAT_EQ(panels.Bottom, c.panels.Bottom);
        EXPECT_FLOAT_EQ(panels.Left, c.panels.Left);
        EXPECT_FLOAT_EQ(panels.Right, c.panels.Right);
    }
}

// A life in seconds and the simulation speed that fits the whole particle effect into it.
struct CrosshairCase
{
    float life;
    float speed;
};

TEST_F(EffectUIOverlayMatch, TheCrosshairPlaysItsParticlesOnceOverItsLifeAndFollowsItsTarget)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main, {0.05, 0.0, 0.0});
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    VTHeroController& runner = RunnerOn(*_server, _server->LocalPlayer());
    UI::SnipeCrosshairEffectUI& crosshair = Made<UI::SnipeCrosshairEffectUI>("UI_vfx_snipe_crosshair");
    // The speed is read from the Ring child, whose duration is the base for the expected values.
    const auto* particle =
        crosshair.transform().Find("Ring")->gameObject().GetComponent<Platform::ParticleSystem>();
    ASSERT_NE(particle, nullptr);
    const float duration = particle->Duration();
    ASSERT_GT(duration, 0.0f);
    // Speed is duration divided by life, so the expected values follow the prefab if its duration
    // changes. A life of 2 gives half the duration as speed, and a life of 0.5 gives twice the
    // duration.
    for (const CrosshairCase& c :
         {CrosshairCase{2.0f, duration / 2.0f}, CrosshairCase{0.5f, duration / 0.5f}})
    {
        SCOPED_TRACE(c.life);
        Data::EffectUIData data;
        data.Path = "UI_vfx_snipe_crosshair";
        data.LifeTime = c.life;
        data.ParticleScale = Platform::Vector3(2.0f, 2.0f, 2.0f);
        // Hidden and given its row before Show, because life and particle scale both come from
        // that row.
        crosshair.gameObject().SetActive(false);
        // The row is passed by address and lives for one pass of the loop. The checks at the end
        // show that the crosshair has let go of it before it is gone.
        crosshair.SetEffectUIData(&data);
        crosshair.Show(runner);
        EXPECT_FLOAT_EQ(particle->SimulationSpeed(), c.speed);
        EXPECT_EQ(crosshair.Particle()->Scale3D, data.ParticleScale) << "the row's particle scale";
        EXPECT_EQ(crosshair.Target(), &runner);
        const auto* controller = runner.gameObject().GetComponent<Platform::CharacterController>();
        const Platform::Vector3 head =
            runner.AgentTransform().Position() + Platform::Vector3(0.0f, controller->Height(), 0.0f);
        Step();
        EXPECT_NEAR(crosshair.transform().Position().x, _camera->WorldToScreenPoint(head).x, 0.5f);
        // Up to 180 steps, about three seconds, which covers the longer life of two.
        ASSERT_GE(StepUntil([&] { return !crosshair.gameObject().ActiveSelf(); }, 60 * 3), 0)
            << "the removal step ends it after its life";
        EXPECT_EQ(crosshair.EffectUIData(), nullptr) << "and it forgets the row";
        EXPECT_EQ(crosshair.Target(), nullptr);
    }
}

// A grid size in cells and the overlay scale it should give.
struct GridCase
{
    Platform::Vector2Int grid;
    Platform::Vector3 scale;
};

// The overlay is tied to a world point and not to a runner, so the test does not wait for the
// running phase.
TEST_F(EffectUIOverlayMatch, TheHighlightGridIsAQuarterOfTheGridAndStaysAtItsWorldPlace)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
    auto& grid = Made<UI::HighlightGridEffectUI>("ui/hud/HighlightGridEffectUI");
    const Platform::Vector3 place(3.0f, 1.0f, 0.0f);
    // Width and height are divided by four and z stays 1: a grid of 4 by 2 gives 1 by 0.5. The
    // overlay is not hidden between cases, so each call must also replace the scale of the one
    // before.
    for (const GridCase& c : {GridCase{{4, 2}, {1.0f, 0.5f, 1.0f}}, GridCase{{1, 1}, {0.25f, 0.25f, 1.0f}},
                              GridCase{{8, 4}, {2.0f, 1.0f, 1.0f}}})
    {
        SCOPED_TRACE(c.grid.x);
        grid.HighlightAtPosition(c.grid, place);
        EXPECT_TRUE(grid.gameObject().ActiveSelf());
        EXPECT_EQ(grid.transform().LocalScale(), c.scale);
    }
    Step();
    EXPECT_NEAR(grid.transform().Position().x, _camera->WorldToScreenPoint(place).x, 0.5f);
    // Shifts where the world point falls on the screen. An overlay placed just once, when it was
    // shown, would now be off.
    _camera->transform().SetPosition(_camera->transform().Position() + Platform::Vector3(2.0f, 0.0f, 0.0f));
    Step();
    EXPECT_NEAR(grid.transform().Position().x, _camera->WorldToScreenPoint(place).x, 0.5f)
        << "placed anew each frame";
}

} // namespace
} // namespace Vantrel::Engine::Testing
