#include "hero/camera/CameraFollowerEvent.h"
#include "hero/world/CountdownSyncEvent.h"
#include "hero/world/DeadZoneEvent.h"
#include "platform/engine/Time.h"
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
    void SetUp() override
    {
        RaceWorldSession::SetUp();
        StartRace(Platform::Net::GameMode::Host);
        MakeChain(2);
        SetPhase(GamePhase::Running);
        zone = Of<DeadZoneController>(*authority);
        client = Of<DeadZoneController>(*peers[1]);
    }

    bool TimerRunning() const { return zone->DeadZoneStartTimer.Get().IsRunning(); }
    bool TimerExpired() const { return zone->DeadZoneStartTimer.Get().Expired(*authority); }

    DeadZoneController* zone = nullptr;
    DeadZoneController* client = nullptr;
};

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
    ASSERT_GE(StepUntil([&] { return zone->DeadZoneStartTick.Get() != 0; }, 120), 0);
    const std::int32_t start = zone->DeadZoneStartTick.Get();
    DeadZoneEvent::Trigger(Command::Shrink);
    ASSERT_GE(StepUntil([&] { return zone->DeadZoneStartTick.Get() != start; }, 120), 0);
    EXPECT_EQ(zone->DeadZoneStartTick.Get(), start - 900);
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
    ASSERT_GE(StepUntil([&] { return RunnerOf(*authority, leader)->Rank() == 1; }, 600), 0);
    DeadZoneEvent::Trigger(Command::On);
    ASSERT_GE(StepUntil([&] { return zone->IsKillStepOn(); }, 120), 0);
    EXPECT_FALSE(TimerExpired()); // 15 s to go
    EXPECT_TRUE(zone->IsStartDeadZone());
    RunnerOf(*authority, straggler)->SetCurrentHp(0.01f);
    ASSERT_GE(StepUntil([&] { return zone->DeadAgentCount() == 1; }, 600), 0);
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
    Step(65);
    EXPECT_GT(zone->RootAlpha(), 0.4f);
    EXPECT_LT(zone->RootAlpha(), 0.6f);
    Step(62);
    EXPECT_FLOAT_EQ(zone->RootAlpha(), 1.0f);
    // Stop cancels a fade and puts the alpha back.
    CountdownSyncEvent::Trigger();
    DeadZoneEvent::Trigger(Command::On);
    Step(5);
    DeadZoneEvent::Trigger(Command::Stop);
    Step(6 * 60 + 10);
    EXPECT_FLOAT_EQ(zone->RootAlpha(), 0.0f);
}

} // namespace
} // namespace Vantrel::Engine::Testing
