// World texts and orb flights on the host's HUD of a match of the shipped runners, loaded from the level
// scene's list into the screen manager's layers: a real damage shows a pooled text at its screen point, which
// follows the world only in slow motion; a taken orb's icon flies along its curve to the first skill button
// of the control set in use or to the own marker, and a second orb of a kind during its flight is skipped.

#include "tests/support/match/MatchFixture.h"
#include "tests/support/ui/ScreenManagerRoot.h"

#include "framework/ui/UIManager.h"
#include "hero/layouts/VTInputManager.h"
#include "levelobjects/pickups/OrbAcquireEffectUIEvent.h"
#include "match/core/session/pools/PoolManager.h"
#include "match/core/ui/hud/WorldEffectTextUIEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/net/RunnerScope.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "session/scenes/EngineScenes.h"
#include "session/scenes/LevelSpawnableSceneBase.h"
#include "ui/hud/OrbAcquireEffectUI.h"
#include "ui/hud/RacePositionPlayerUI.h"
#include "ui/hud/WorldEffectTextUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

using OrbKind = LevelObjects::OrbAcquireEffectUIEvent::E;

// Plays a real hosted match with the level's HUD loaded and checks effects that live in pools and
// are drawn in screen space. A test starts the match, calls LoadOverlays before LoadAndStart,
// waits for the running phase and then causes an effect through damage or an event. The effect is
// found again by its pool name through ShownCopy or ShownCopies, and its place is compared with
// what the test's own camera projects. Pools and time scale are shared state outside the fixture,
// so TearDown puts both back. The control point's geometry is checked at the end without a match.
class EffectOverlayMatch : public MatchFixture
{
protected:
    void TearDown() override
    {
        // Resets the scale here as well, because a failed assertion can leave a test while slow
        // motion is still on.
        Platform::Time::SetTimeScale(1.0f);
        // The pools are emptied while the match still stands, before the base fixture takes it
        // down.
        PoolManager::Instance().Clear();
        MatchFixture::TearDown();
    }

    // The level scene's screen objects, made and placed on the host's peer as its scene places them.
    void LoadOverlays()
    {
        _screens = std::make_unique<Vantrel::Testing::ScreenManagerRoot>();
        Platform::GameObject& eye = Platform::GameObject::Create("Main Camera");
        // Tagged as the main camera, so the HUD can find the same camera that the tests project
        // with.
        eye.SetTag(Platform::Camera::kMainCameraTag);
        _camera = &eye.AddComponent<Platform::Camera>();
        eye.transform().SetPosition(Platform::Vector3(0.0f, 4.0f, -25.0f));
        const SceneHandlerContents contents = EngineScenes::LoadContents(VANTREL_CONTENT_DIR, "Level");
        // Makes the host the current peer while the objects are created and placed, since host and
        // client run in one process.
        const Platform::Net::RunnerScope scope(*_server);
        for (const UIObjectAssetData& record : contents.UIObjects)
        {
            // Loading is asynchronous, and WaitForCompletion turns it into a blocking call so that
            // the whole HUD stands when this method returns.
            auto handle = _content->System().InstantiateAsync(record.Reference);
            Platform::GameObject* made = handle.WaitForCompletion().Get();
            ASSERT_NE(made, nullptr) << record.Reference.RuntimeKey();
            LevelSpawnableSceneBase::PlaceUIObject(record, *made);
        }
    }

    // Gives a copy when exactly one is active. An unknown pool, an empty one or several active
    // copies give null, so a null check after it also proves that there is a single copy.
    Platform::GameObject* ShownCopy(const std::string& pool)
    {
        const std::vector<Platform::GameObject*>* active = PoolManager::Instance().GetActiveObjects(pool);
        return active != nullptr && active->size() == 1 ? active->front() : nullptr;
    }
    int ShownCopies(const std::string& pool)
    {
        // A pool that was never made has no list and counts as zero, which lets a test ask before
        // the first showing.
        const std::vector<Platform::GameObject*>* active = PoolManager::Instance().GetActiveObjects(pool);
        return active != nullptr ? static_cast<int>(active->size()) : 0;
    }

    // Steps until the host's copy of its own runner has spawned. The search also finds the
    // client's copy of the same runner, so both the peer and the player have to match.
    VTHeroController& HostRunner()
    {
        VTHeroController* found = nullptr;
        EXPECT_GE(StepUntil(
                      [&]
                      {
                          for (VTHeroController* r : Platform::Object::FindObjectsOfType<VTHeroController>())
                          {
                              found = r->Runner() == _server && r->PlayerRef() == _server->LocalPlayer()
                                          ? r
                                          : found;
                          }
                          return found != nullptr;
                      }),
                  0);
        return *found;
    }

    // Compares x and y in pixels. Depth is left out because it does not matter for a place on the
    // screen.
    static void ExpectNear(const Platform::Vector3& shown, const Platform::Vector3& expected,
                           const char* what)
    {
        EXPECT_NEAR(shown.x, expected.x, 0.05f) << what;
        EXPECT_NEAR(shown.y, expected.y, 0.05f) << what;
    }

    Platform::Camera* _camera = nullptr;
    std::unique_ptr<Vantrel::Testing::ScreenManagerRoot> _screens;
};

TEST_F(EffectOverlayMatch, ADamageTextShowsAtItsScreenPointAndFollowsTheWorldOnlyInSlowMotion)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
    LoadOverlays();
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    VTHeroController& runner = HostRunner();
    ASSERT_EQ(ShownCopies(UI::WorldEffectTextUI::PoolName), 0);
    // No step follows before the check, so the text has to appear within this call.
    runner.ApplyDamage(_clients.front()->LocalPlayer(), 7.9f, true);
    Platform::GameObject* copy = ShownCopy(UI::WorldEffectTextUI::PoolName);
    ASSERT_NE(copy, nullptr) << "one pooled text shows the damage";
    const auto& text = *copy->GetComponent<UI::WorldEffectTextUI>();
    // The fraction is cut off and not rounded, since 7.9 would otherwise read as 8.
    EXPECT_EQ(text.Label()->GetText(), "-7");
    // The world point the text belongs to. Projecting it again after a camera move tells where a
    // following text would be.
    const Platform::Vector3 place = text.InitialPosition();
    ExpectNear(copy->transform().Position(), _camera->WorldToScreenPoint(place),
               "placed at its screen point");

    const Platform::Vector3 before = copy->transform().Position();
    // Moves the projected point on the screen, so staying and following give different positions.
    _camera->transform().SetPosition(_camera->transform().Position() + Platform::Vector3(3.0f, 1.0f, 0.0f));
    Step(3);
    ExpectNear(copy->transform().Position(), before, "at normal speed the text stays where it was placed");
    Platform::Time::SetTimeScale(0.5f);
    // One step is enough, as the text is placed directly and not eased towards its point.
    Step(1);
    ExpectNear(copy->transform().Position(), _camera->WorldToScreenPoint(place),
               "slow motion follows the world");
    // Back to normal speed, so the removal below runs on unscaled time.
    Platform::Time::SetTimeScale(1.0f);

    ASSERT_GE(StepUntil([&] { return !copy->ActiveSelf(); }, 200), 0) << "the removal step ends the showing";
    // The five hits come without a step between them, so no text can run out before the count and
    // none can be lent twice.
    for (int i = 0; i < 5; ++i)
    {
        runner.ApplyDamage(_clients.front()->LocalPlayer(), 2.0f, true);
    }
    EXPECT_EQ(ShownCopies(UI::WorldEffectTextUI::PoolName), 5) << "the pool lends a text per showing";
    UI::WorldEffectTextUIEvent::Trigger(UI::WorldEffectTextUIEvent::E::HideAll);
    EXPECT_EQ(ShownCopies(UI::WorldEffectTextUI::PoolName), 0);
}

TEST_F(EffectOverlayMatch, AManaOrbsIconFliesAlongItsCurveToTheSkillButtonAndASecondOrbIsSkipped)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
    LoadOverlays();
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    // Mirrors the HUD's choice of control set: the current input type, or the joystick set when no
    // input manager exists.
    const VTInputManager* input = Platform::PersistentSingleton<VTInputManager>::Current();
    const std::string scheme(VTInputManager::Name(input != nullptr ? input->CurrentInputType
                                                                   : VTInputManager::VTInputType::JOYSTICK));
    // The scheme's name is a part of the path, so the button found belongs to the set in use and
    // not to a hidden one.
    const Platform::Transform* button =
        Core::UIManager::Instance()
            .GetUILayer(Core::UILayerType::Center)
            .Find("ControlButtons/" + scheme + "/ActiveSkillUI/SkillButtons/Skill1ButtonUI");
    ASSERT_NE(button, nullptr);
    const Platform::Vector3 orb(4.0f, 2.0f, 0.0f);
    LevelObjects::OrbAcquireEffectUIEvent::Trigger(OrbKind::SkillGaugeRecovered, orb, 0.5f);
    // Each orb kind has its own pool, so the count below concerns this kind alone.
    Platform::GameObject* icon = ShownCopy(UI::OrbAcquireEffectUI::PoolName(OrbKind::SkillGaugeRecovered));
    ASSERT_NE(icon, nullptr);
    const auto& flight = *icon->GetComponent<UI::OrbAcquireEffectUI>();
    const Platform::Vector3 start = _camera->WorldToScreenPoint(orb);
    EXPECT_NEAR(flight.FlightStart().x, start.x, 0.05f);
    EXPECT_NEAR(flight.FlightEnd().x, button->Position().x, 0.05f)
        << "the first skill button of the set in use";
    EXPECT_NEAR(flight.FlightEnd().y, button->Position().y, 0.05f);
    // Middle of the straight line between both ends, and so the centre of the circle that the
    // control point must lie on.
    const Platform::Vector2 mid((flight.FlightStart().x + flight.FlightEnd().x) / 2,
                                (flight.FlightStart().y + flight.FlightEnd().y) / 2);
    const float radius = std::hypot(flight.FlightStart().x - mid.x, flight.FlightStart().y - mid.y);
    EXPECT_NEAR(std::hypot(flight.FlightControl().x - mid.x, flight.FlightControl().y - mid.y), radius, 0.05f)
        << "the control point lies on the circle through both ends";

    // Sent from twice the distance, so a restarted flight would show in a changed start point.
    LevelObjects::OrbAcquireEffectUIEvent::Trigger(OrbKind::SkillGaugeRecovered, orb * 2.0f, 0.5f);
    EXPECT_EQ(ShownCopies(UI::OrbAcquireEffectUI::PoolName(OrbKind::SkillGaugeRecovered)), 1)
        << "the second orb of the kind is skipped";
    EXPECT_NEAR(flight.FlightStart().x, start.x, 0.05f) << "the flight goes on unchanged";

    // No step has run since the orb was triggered, so this is also the moment the flight began.
    const double shownAt = Platform::Time::TimeAsDouble();
    Step(6);
    const float t = static_cast<float>(Platform::Time::TimeAsDouble() - shownAt) / 0.5f;
    // Eases out: after 0.1 s of the 0.5 s, t is 0.2 and the eased value is 1 - 0.8 * 0.8 = 0.36,
    // so the icon is ahead of steady progress.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    const Platform::Vector2 expected = UI::OrbAcquireEffectUI::CalculateQuadraticBezierPoint(
        eased, flight.FlightStart(), flight.FlightControl(), flight.FlightEnd());
    EXPECT_NEAR(icon->transform().Position().x, expected.x, 0.5f) << "eased out along the curve";
    EXPECT_NEAR(icon->transform().Position().y, expected.y, 0.5f);
    ASSERT_GE(StepUntil([&] { return !icon->ActiveSelf(); }, 60), 0);
    // The flight may end up to a frame late because the time is checked once a step. Half a frame
    // more covers rounding.
    EXPECT_LE(Platform::Time::TimeAsDouble() - shownAt, 0.5 + 1.5 / 60.0) << "put away when its time is up";
}

// Same flight as for the skill orb but with a different goal, which has to be looked up by player
// and not by a fixed path.
TEST_F(EffectOverlayMatch, ALifeOrbsIconFliesToTheOwnMarker)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
    LoadOverlays();
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    Step(2);
    LevelObjects::OrbAcquireEffectUIEvent::Trigger(OrbKind::LifeGaugeRecovered, Platform::Vector3(), 0.5f);
    Platform::GameObject* icon = ShownCopy(UI::OrbAcquireEffectUI::PoolName(OrbKind::LifeGaugeRecovered));
    ASSERT_NE(icon, nullptr);
    const auto& flight = *icon->GetComponent<UI::OrbAcquireEffectUI>();
    const Platform::Transform* own = nullptr;
    const Platform::Transform* strip =
        Core::UIManager::Instance().GetUILayer(Core::UILayerType::Top).Find("TopBarUI/RacePositionUI");
    ASSERT_NE(strip, nullptr);
    // The strip holds a marker per runner, so the host's is picked by its player reference. Its
    // position is read without a step after the trigger, while the marker stands where the flight
    // aimed.
    for (const UI::RacePositionPlayerUI* marker : strip->GetComponentsInChildren<UI::RacePositionPlayerUI>())
    {
        own = own == nullptr && marker->PlayerRef() == _server->LocalPlayer() ? &marker->transform() : own;
    }
    ASSERT_NE(own, nullptr);
    EXPECT_NEAR(flight.FlightEnd().x, own->Position().x, 0.05f) << "the host's own marker";
    EXPECT_NEAR(flight.FlightEnd().y, own->Position().y, 0.05f);
}

// Two ends, a turn in degrees and a coin value that picks the direction of the turn, with the
// control point they should give.
struct CurveCase
{
    const char* name;
    Platform::Vector2 start;
    Platform::Vector2 end;
    float angle;
    float coin;
    Platform::Vector2 control;
};

class OrbControlPoint : public ::testing::TestWithParam<CurveCase>
{
};

// The control point is the start turned about the midpoint, which keeps it at half the distance
// between the ends whatever the angle.
TEST_P(OrbControlPoint, LiesOnTheCircleThroughBothEndsTurnedFromTheStart)
{
    const CurveCase& c = GetParam();
    const Platform::Vector2 control = UI::OrbAcquireEffectUI::ControlPoint(c.start, c.end, c.angle, c.coin);
    EXPECT_NEAR(control.x, c.control.x, 0.05f);
    EXPECT_NEAR(control.y, c.control.y, 0.05f);
}

// With ends at 0 and 100 the start lies at (-50, 0) from the midpoint. Turning it 45 degrees
// counter-clockwise gives (-35.355, -35.355), and adding the midpoint gives (14.645, -35.355).
// Clockwise flips the sign of y. A coin of exactly 0.5 turns clockwise, so heads needs more than
// that. Equal ends leave nothing to turn, and the result is the midpoint itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrbControlPoint,
    ::testing::Values(
        CurveCase{"CounterClockwiseOnHeads", {0, 0}, {100, 0}, 45.0f, 0.7f, {14.645f, -35.355f}},
        CurveCase{"ClockwiseOnTails", {0, 0}, {100, 0}, 45.0f, 0.3f, {14.645f, 35.355f}},
        CurveCase{"HalfIsTails", {0, 0}, {100, 0}, 60.0f, 0.5f, {25.0f, 43.301f}},
        CurveCase{"SameEndsGiveTheMidpoint", {30, 40}, {30, 40}, 50.0f, 0.9f, {30.0f, 40.0f}}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Engine::Testing
