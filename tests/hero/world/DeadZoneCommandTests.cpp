/*
 * Drives the dead zone through its events in a hosted race and checks the authority's controller,
 * then whether another peer's copy follows. Commands are triggered once and their results polled
 * over a limited number of steps, because they take effect as the session advances. The tests
 * cover the commands, the jump ahead in the shrink, the start by elimination and the timed fade.
 * They also check where the death effect is placed and how the shared camera target is kept near
 * the leader.
 */
#include "hero/camera/CameraFollowerEvent.h"
#include "hero/world/DeadZoneEvent.h"
#include "match/core/modes/sync/CountdownSyncEvent.h"
#include "platform/engine/Time.h"
#include "platform/render/CameraProjection.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/hero/world/RaceWorldSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

using Command = DeadZoneEvent::E;

class DeadZoneCommandTest : public RaceWorldSession
{
protected:
    // The race has to be started before the controllers can be looked up, since each one is taken
    // from a peer of that session. The zone belongs to the authority, the client to the peer at
    // index 1.
    void SetUp() override
    {
        RaceWorldSession::SetUp();
        StartRace(Platform::Net::GameMode::Host);
        MakeChain(2);
        SetPhase(GamePhase::Running);
        zone = Of<DeadZoneController>(*authority);
        client = Of<DeadZoneController>(*peers[1]);
    }

    // Both helpers read the authority's timer. Expiry can only be judged against that peer's
    // session, which is why it is passed in.
    bool TimerRunning() const { return zone->DeadZoneStartTimer.Get().IsRunning(); }
    bool TimerExpired() const { return zone->DeadZoneStartTimer.Get().Expired(*authority); }

    DeadZoneController* zone = nullptr;
    DeadZoneController* client = nullptr;
};

// One row of the command table. The timer flags are handed in separately because they are read
// through the fixture, not from the controller alone.
struct CommandCase
{
    Command command;
    const char* expectation;
    std::function<bool(const DeadZoneController&, bool timerRunning, bool timerExpired)> holds;
};

TEST_F(DeadZoneCommandTest, EachCommandActsOnEveryPeerOnceItChanges)
{
    // Spawned with Stop: full size, invisible, nothing running.
    EXPECT_EQ(zone->NetworkedDeadZoneEvent.Get(), Command::Stop);
    EXPECT_EQ(zone->MaskSize(), Platform::Vector2(1920, 1080));
    EXPECT_FLOAT_EQ(zone->RootAlpha(), 0.0f);
    // The order is part of the test: each row starts from the state its predecessor left, such as
    // Stop having to undo what On showed. Neighbouring rows differ, and the first differs from the
    // initial Stop, so each one is a change of command.
    const CommandCase cases[] = {
        {Command::On, "shown, timer and kill step on",
         [](const DeadZoneController& z, bool running, bool expired)
         { return z.View()->IsShown() && z.IsKillStepOn() && running && !expired; }},
        {Command::Stop, "reset, alpha 0, timer cleared",
         [](const DeadZoneController& z, bool running, bool)
         { return !z.IsKillStepOn() && !running && z.RootAlpha() == 0.0f && z.IsStartDeadZone(); }},
        {Command::Off, "hidden, kill step off",
         [](const DeadZoneController& z, bool, bool) { return !z.View()->IsShown() && !z.IsKillStepOn(); }},
        {Command::StartTimer, "hidden: neither timer nor kill step",
         [](const DeadZoneController& z, bool running, bool)
         { return !z.View()->IsShown() && !z.IsKillStepOn() && !running; }},
        {Command::StartImmediately, "shown at alpha 1, shrinking begun",
         [](const DeadZoneController& z, bool running, bool)
         {
             return z.View()->IsShown() && z.RootAlpha() == 1.0f && z.IsKillStepOn() && running &&
                    !z.IsStartDeadZone() && z.ShrinkStep() == DeadZoneShrink::Step::DecreaseDeadZoneArea;
         }},
    };
    for (const CommandCase& c : cases)
    {
        // Triggered once, then polled for up to 120 steps. The later wait on the client's
        // networked command shows that this very command arrived, as a row's condition may already
        // hold from the row before.
        DeadZoneEvent::Trigger(c.command);
        EXPECT_GE(StepUntil([&] { return c.holds(*zone, TimerRunning(), TimerExpired()); }, 120), 0)
            << c.expectation;
        // Every peer follows the command (the timer is the authority's alone).
        EXPECT_GE(StepUntil([&] { return client->NetworkedDeadZoneEvent.Get() == c.command; }, 120), 0);
        EXPECT_EQ(client->View()->IsShown(), zone->View()->IsShown()) << c.expectation;
    }
}

TEST_F(DeadZoneCommandTest, ShrinkJumpsNineHundredTicksAheadOnceForTwoInARow)
{
    DeadZoneEvent::Trigger(Command::StartImmediately);
    // The start tick is 0 until the shrink begins, so a value other than 0 marks the beginning.
    ASSERT_GE(StepUntil([&] { return zone->DeadZoneStartTick.Get() != 0; }, 120), 0);
    const std::int32_t start = zone->DeadZoneStartTick.Get();
    DeadZoneEvent::Trigger(Command::Shrink);
    ASSERT_GE(StepUntil([&] { return zone->DeadZoneStartTick.Get() != start; }, 120), 0);
    // Moving the start back lengthens the elapsed time: with a start of 1000, tick 1060 counts as
    // 60 ticks in, but as 960 once the start is 100.
    EXPECT_EQ(zone->DeadZoneStartTick.Get(), start - 900);
    // The same command again is no change, so the start must stay 900 back and not become 1800.
    // The ten steps give a second jump the time to show.
    DeadZoneEvent::Trigger(Command::Shrink);
    Step(10);
    EXPECT_EQ(zone->DeadZoneStartTick.Get(), start - 900);
    // 900 ticks (15 s) at 20 units a second: the height is at most 1080 - 300.
    EXPECT_LE(zone->MaskSize().y, 780.0f + 0.5f);
    // Other peers shrink with the authority's start tick.
    EXPECT_GE(StepUntil([&] { return std::abs(client->MaskSize().y - zone->MaskSize().y) < 3.0f; }, 120), 0);
}

TEST_F(DeadZoneCommandTest, AnEliminationWhileTheStartTimerRunsStartsTheShrinkAtOnce)
{
    const Platform::Net::PlayerRef leader = owners[1];
    const Platform::Net::PlayerRef straggler = owners[0];
    Place(leader, {0, 1, 0});
    Place(straggler, {-300, 1, 0});
    // The ranks must be settled before the zone is switched on, so that the straggler is clearly
    // the one behind.
    ASSERT_GE(StepUntil([&] { return RunnerOf(*authority, leader)->Rank() == 1; }, 600), 0);
    DeadZoneEvent::Trigger(Command::On);
    ASSERT_GE(StepUntil([&] { return zone->IsKillStepOn(); }, 120), 0);
    EXPECT_FALSE(TimerExpired()); // 15 s to go
    EXPECT_TRUE(zone->IsStartDeadZone());
    // With almost no hit points left, the straggler falls to the first real damage instead of
    // outlasting the timer.
    RunnerOf(*authority, straggler)->SetCurrentHp(0.01f);
    ASSERT_GE(StepUntil([&] { return zone->DeadAgentCount() == 1; }, 600), 0);
    // The waits since On add up to at most 120 + 600 + 10 = 730 steps, fewer than the 900 of the
    // 15 s timer. The timer cannot have run out by itself, so the elimination must have started
    // the shrink.
    EXPECT_GE(StepUntil([&] { return !zone->IsStartDeadZone() && zone->DeadZoneStartTick.Get() != 0; }, 10),
              0);
    EXPECT_EQ(zone->ShrinkStep(), DeadZoneShrink::Step::DecreaseDeadZoneArea);
}

TEST_F(DeadZoneCommandTest, TheCountdownFadesTheRootInAfterItsDelay)
{
    CountdownSyncEvent::Trigger();
    // 4 s of game time wait, then 2 s of frame time to full alpha.
    Step(4 * 60 - 5);
    EXPECT_FLOAT_EQ(zone->RootAlpha(), 0.0f);
    // 235 + 65 = 300 steps is 60 past the delay of 240, half of the 120-step fade, so the alpha is
    // near 0.5. The next 62 steps bring it to 362, just past the end at 360.
    Step(65);
    EXPECT_GT(zone->RootAlpha(), 0.4f);
    EXPECT_LT(zone->RootAlpha(), 0.6f);
    Step(62);
    EXPECT_FLOAT_EQ(zone->RootAlpha(), 1.0f);
    // Stop cancels a fade and puts the alpha back.
    CountdownSyncEvent::Trigger();
    // The zone's command is still the initial Stop, so On comes first to make the Stop below a
    // change.
    DeadZoneEvent::Trigger(Command::On);
    Step(5);
    DeadZoneEvent::Trigger(Command::Stop);
    // 370 steps outlast the whole delay and fade of 360, so a fade that had not been cancelled
    // would be visible by now.
    Step(6 * 60 + 10);
    EXPECT_FLOAT_EQ(zone->RootAlpha(), 0.0f);
}

} // namespace
} // namespace Vantrel::Engine::Testing

namespace Vantrel::Engine::Testing
{
namespace
{

// Hands out one object per request, recording the paths asked for.
class RecordingEffectPool final : public Core::IEffectPoolManager
{
public:
    void MakePool(const std::string&, Platform::GameObject*, int) override {}
    // Makes a new object for each request and never reuses one, so the last entry belongs to the
    // latest call. It is handed out inactive, which lets the test see that the controller
    // activates it.
    Platform::GameObject* Get(const std::string& effectPath) override
    {
        paths.push_back(effectPath);
        Platform::GameObject& effect = Platform::GameObject::Create(effectPath);
        effect.SetActive(false);
        effects.push_back(&effect);
        return &effect;
    }

    std::vector<std::string> paths;
    std::vector<Platform::GameObject*> effects;
};

TEST_F(DeadZoneCommandTest, TheDeathEffectStandsAtTheEdgeTheRunnerLeftBy)
{
    auto pool = std::make_shared<RecordingEffectPool>();
    Core::VT::SetEffectPoolManager(pool);
    DeadZoneView& view = *zone->View();
    struct Case
    {
        const char* name;
        Platform::Vector3 offset; // from the shared target
        Platform::Transform* anchor;
        float angle;
    };
    // Each offset leaves the centre along one axis only, so exactly one edge is the right one. The
    // angle is the turn about z expected at that edge.
    const Case cases[] = {
        {"left", {-200, 0, 0}, &view.LeftAnchor(), 90.0f},
        {"right", {200, 0, 0}, &view.RightAnchor(), -90.0f},
        {"above", {0, 200, 0}, &view.TopAnchor(), 180.0f},
        {"below", {0, -200, 0}, &view.BottomAnchor(), 0.0f},
    };
    const Platform::Vector3 center = target->GetTargetPosition(Core::CameraMode::Share);
    for (const Case& c : cases)
    {
        Platform::GameObject& where = Platform::GameObject::Create("Fallen");
        where.Transform().SetPosition(center + c.offset);
        zone->OnDeadEffect(where.Transform());
        ASSERT_FALSE(pool->effects.empty());
        Platform::GameObject& effect = *pool->effects.back();
        EXPECT_EQ(pool->paths.back(), DeadZoneController::kDeadEffect);
        EXPECT_EQ(effect.Transform().Parent(), c.anchor) << c.name;
        EXPECT_TRUE(effect.ActiveSelf()) << c.name;
        // The offsets have no z part, so the effect is expected 3 units below the centre's z in
        // all four cases.
        EXPECT_NEAR(effect.Transform().Position().z, center.z + c.offset.z - 3.0f, 1e-3f) << c.name;
        EXPECT_TRUE(effect.Transform().Rotation() == Platform::Quaternion::Euler(0, 0, c.angle)) << c.name;
        EXPECT_FLOAT_EQ(zone->GlowValue(), 1.0f);
    }
    // The glow decays again.
    Step(30);
    EXPECT_LT(zone->GlowValue(), 1.0f);
    // The pool manager is shared beyond this test, so it is cleared before the local pool goes
    // away. The cast gives the null a definite pointer type, since the setter also takes a shared
    // pointer.
    Core::VT::SetEffectPoolManager(static_cast<Core::IEffectPoolManager*>(nullptr));
}

TEST_F(DeadZoneCommandTest, TheSharedTargetKeepsTheLeaderInsideTheInnerMargins)
{
    const Platform::Net::PlayerRef leader = owners[1];
    const Platform::Net::PlayerRef straggler = owners[0];
    Place(leader, {0, 1, 0});
    Place(straggler, {-300, 1, 0});
    ASSERT_GE(StepUntil([&] { return RunnerOf(*authority, leader)->Rank() == 1; }, 600), 0);
    Step(10);
    // The runners' average lies 150 units behind the leader; the offset moves the point up to the leader.
    const Platform::Vector3 point = target->GetTargetPosition(Core::CameraMode::Share);
    // The plain average would be about x = -150, so a value above -50 shows that the point has
    // been moved well towards the leader.
    EXPECT_GT(point.x, -150.0f + 100.0f);
    Platform::Vector2 offset;
    // Asking again for the point that was already moved must give almost no further offset.
    ASSERT_TRUE(zone->GetMarginedOffset(point, offset));
    EXPECT_NEAR(offset.x, 0.0f, 0.05f) << "the leader already within the margins of the moved point";
    // The leader sits at the inner rectangle's right side: inside the dead zone's test, on the reference
    // screen.
    const Platform::CameraProjection reference(*sceneCamera, {1920, 1080});
    const Platform::Vector3 leaderScreen =
        reference.WorldToScreenPoint(RunnerOf(*authority, leader)->transform().Position());
    const Platform::Vector3 centerScreen = reference.WorldToScreenPoint(point);
    // Scale 1 and zero offsets give no extra room: the leader has to be within the mask itself,
    // centred on the shared target.
    EXPECT_TRUE(DeadZoneController::IsInside({leaderScreen.x, leaderScreen.y},
                                             {centerScreen.x, centerScreen.y}, {1, 1}, zone->MaskSize(),
                                             {0, 0}));
}

} // namespace
} // namespace Vantrel::Engine::Testing
