/*
 * Tests the handover from Countdown to Running across a host and its clients. The tests set the
 * phase on the server, let the human peers report ready, and watch for the host to start a single
 * timer that the peers share. They cover reports made for someone else, players who leave before
 * or during the wait, a connected player who stays silent until the host gives up, and a link with
 * its own conditions on which each peer must still enter Running by its own clock.
 */
#include "tests/support/match/MatchFixture.h"

namespace Vantrel::Engine::Testing
{
namespace
{

// The countdown barrier on the fixture: every peer enters Countdown, reports ready, and the state authority
// starts one shared countdown whose timer the change to Running carries.
class CountdownSyncTest : public MatchFixture
{
protected:
    // With a runner for every player, so the race does not end at once.
    void EnterCountdown()
    {
        SpawnAllRunners();
        Phases(*_server).ChangeState(GamePhase::Countdown);
    }
    // Rounds up to whole steps at 60 a second. The small subtraction keeps float noise from adding
    // a step: 3 s computed as 180.00002 still gives 180, while 30.5 gives 31.
    int Ticks(float seconds) const { return static_cast<int>(std::ceil(seconds * 60.0f - 1e-4f)); }
};

TEST_F(CountdownSyncTest, StartsOnceEveryHumanReportedWithoutWaitingForBotsAndCarriesItsTimerIntoRunning)
{
    StartMatch(GameMode::Host, 1, 2, Data::ModeType::Main);
    EnterCountdown();
    CountdownSyncManager& host = Countdown(*_server);
    ASSERT_GE(StepUntil([&] { return host.CountdownsStarted() == 1; }), 0) << "two humans, two bots";
    // Copied now because the data is needed after the phase has moved on.
    const PhaseChangeStruct change = Phases(*_server).PhaseChangeData.Get();
    EXPECT_EQ(change.NextPhase, GamePhase::Running);
    EXPECT_EQ(change.Timer, host._countdownTimer.Get()) << "the phase change waits for the countdown's end";
    const int length = Ticks(UI::TimerCountDownUI::DisplaySeconds + CountdownSyncManager::SyncBuffer);
    EXPECT_LE(change.Timer.TargetTick().Raw - _server->Tick().Raw, length);
    EXPECT_GE(change.Timer.TargetTick().Raw - _server->Tick().Raw, length - 1) << "set a step ago";
    ASSERT_GE(StepUntil([&] { return Countdown(*_clients[0]).CountdownsStarted() == 1; }), 0);
    EXPECT_EQ(Phases(*_clients[0]).CurrentPhase(), GamePhase::Countdown);
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    for (NetworkRunner* runner : Peers())
    {
        EXPECT_GE(runner->Tick().Raw, change.Timer.TargetTick().Raw) << "not before the shared timer";
        EXPECT_EQ(Countdown(*runner).CountdownsStarted(), 1);
    }
    // Counted per peer, and bots have none: host and client make 2.
    EXPECT_EQ(entered[GamePhase::Countdown], 2);
    EXPECT_EQ(entered[GamePhase::Running], 2);

    EXPECT_EQ(GameManager::RoundWinningPlayerIndex(), -1) << "the display's end clears the round winner";
}

TEST_F(CountdownSyncTest, AReportCountsForItsSenderAndAForgedOneIsRefused)
{
    StartMatch(GameMode::Host, 2, 0, Data::ModeType::Main);
    CountdownSyncManager& host = Countdown(*_server);
    const PlayerRef other = _clients[1]->LocalPlayer();
    Countdown(*_clients[0]).RPC_CountdownReady(other);
    Countdown(*_clients[0]).RPC_CountdownReady(PlayerRef::None());
    // A second of steps gives both reports time to arrive, so the empty set means refused and not
    // late.
    Step(60);
    EXPECT_TRUE(host.SpawnedPlayerRefs().empty()) << "neither the other player nor none from a player";
    EXPECT_TRUE(Logged("RPC_CountdownReady: refused a report for " + other.ToString()));
    Countdown(*_clients[0]).RPC_CountdownReady(_clients[0]->LocalPlayer());
    ASSERT_GE(StepUntil([&] { return host.SpawnedPlayerRefs().size() == 1; }), 0);
    EXPECT_TRUE(host.SpawnedPlayerRefs().contains(_clients[0]->LocalPlayer().PlayerId()));
    // One report of three humans is not enough to start.
    EXPECT_EQ(host.CountdownsStarted(), 0);
}

TEST_F(CountdownSyncTest, AHumanLeavingWhileTheOthersWaitStartsTheCountdownAtOnce)
{
    StartMatch(GameMode::Host, 2, 0, Data::ModeType::Main);
    const PlayerRef leaver = _clients[1]->LocalPlayer();
    // Looked up while the client is still connected; the pointer is needed for the despawn after
    // it has gone.
    IPlayer* leaving = PlayerManager::Get(leaver);
    ASSERT_NE(leaving, nullptr);
    // The leaver never reports: it is gone before the countdown reaches it.
    Platform::Task<> shutdown = _clients[1]->Shutdown(false);
    _clients.pop_back();
    _server->Despawn(*leaving->NetObject());
    Step();
    EnterCountdown();
    ASSERT_GE(StepUntil([&] { return Countdown(*_server).CountdownsStarted() == 1; }), 0);
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
}

TEST_F(CountdownSyncTest, AMissingReportKeepsTheCountdownUntilItsPlayerLeavesDuringIt)
{
    StartMatch(GameMode::Host, 2, 0, Data::ModeType::Main);
    CountdownSyncManager& host = Countdown(*_server);
    EnterCountdown();
    // The second client's peer stops right after the phase change, before it could report.
    ASSERT_GE(StepUntil([&] { return Phases(*_clients[1]).CurrentPhase() == GamePhase::Countdown; }), 0);
    // Kept separately because pop_back removes it from the list while its player reference is
    // still needed below.
    NetworkRunner* leaver = _clients[1];
    IPlayer* leaving = PlayerManager::Get(leaver->LocalPlayer());
    Platform::Task<> shutdown = leaver->Shutdown(false);
    _clients.pop_back();
    // The host and the first client report; the third human's report stays out.
    ASSERT_GE(StepUntil([&] { return host.SpawnedPlayerRefs().size() == 2; }), 0);
    Step(60);
    EXPECT_EQ(host.CountdownsStarted(), 0) << "its record is still registered";
    // The record has to go first: as long as it is registered, the host counts a third human to
    // wait for. OnPlayerLeft is then called directly and makes the host look again at who is
    // missing.
    _server->Despawn(*leaving->NetObject());
    host.OnPlayerLeft(*_server, leaver->LocalPlayer());
    EXPECT_TRUE(Logged("left during countdown; trigger countdown sync"));
    ASSERT_GE(StepUntil([&] { return host.CountdownsStarted() == 1; }), 0);
}

TEST_F(CountdownSyncTest, AConnectedHumanThatNeverReportsIsGivenUpOnAndTheOthersStart)
{
    StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main);
    CountdownSyncManager& host = Countdown(*_server);
    const PlayerRef silent = _clients[1]->LocalPlayer();
    // Its peer stays connected but never hears of the countdown, so it never reports.
    Platform::EventBus::Unregister<CountdownSyncEvent>(Countdown(*_clients[1]));
    EnterCountdown();
    ASSERT_GE(StepUntil([&] { return host.SpawnedPlayerRefs().size() == 2; }), 0);
    // With a wait of 30 s this is 1800 - 120 = 1680 steps, two seconds short of the limit.
    Step(Ticks(CountdownSyncManager::ReadyWaitSeconds) - 120);
    EXPECT_EQ(host.CountdownsStarted(), 0) << "the wait is generous";
    const std::vector<PlayerRef> waiting = _server->ActivePlayers();
    EXPECT_NE(std::find(waiting.begin(), waiting.end(), silent), waiting.end()) << "not given up on early";
    // The 600 steps cover the last two seconds with room to spare.
    ASSERT_GE(StepUntil([&] { return host.CountdownsStarted() == 1; }, 60 * 10), 0);
    EXPECT_TRUE(Logged("CountdownSyncManager: " + silent.ToString() +
                       " did not report ready within 30 s; it is "
                       "treated as gone"));
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      const auto players = _server->ActivePlayers();
                      return std::find(players.begin(), players.end(), silent) == players.end();
                  }),
              0)
        << "the silent player is disconnected";
    // The client stays in the list until its own runner has stopped, so that stepping still
    // carries the disconnect to it.
    ASSERT_GE(StepUntil([&] { return !_clients[1]->IsRunning(); }), 0) << "its peer hears of it";
    _clients.pop_back();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    EXPECT_EQ(host.CountdownsStarted(), 1) << "one countdown, however the wait ended";
}

// What one peer saw of its own change to Running: the phase it left, whether its countdown had started and
// whether the shared timer had ended on its own clock at the step it entered.
struct RunningEntry
{
    // Phase seen at the check before the entry, which reveals a peer that skipped the countdown.
    GamePhase Before = GamePhase::None;
    bool CountdownStarted = false;
    bool TimerRunning = false;
    bool TimerEnded = false;
    // Raw tick of the peer's own clock, comparable with the shared timer's target tick.
    std::int32_t Tick = 0;
};

TEST_F(CountdownSyncTest, EveryPeerEntersRunningOnlyOnceTheCountdownHasEndedOnItsOwnClock)
{
    StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main, Platform::Net::LinkConditions{0.05, 0.01, 0.05});
    EnterCountdown();
    std::map<NetworkRunner*, GamePhase> last;
    std::map<NetworkRunner*, RunningEntry> entries;
    // Used as the condition of StepUntil, so it looks at every peer on each check and records only
    // the first change to Running. It ends the stepping when all peers have an entry.
    const auto watch = [&]
    {
        for (NetworkRunner* runner : Peers())
        {
            const GamePhase now = Phases(*runner).CurrentPhase();
            GamePhase& before = last[runner];
            if (now == GamePhase::Running && before != GamePhase::Running && !entries.contains(runner))
            {
                // Read at the moment of entry: later the timer would have ended in any case, and a
                // start that came too early would go unnoticed.
                const Platform::Net::TickTimer timer = Countdown(*runner)._countdownTimer.Get();
                entries[runner] = RunningEntry{before, Countdown(*runner).CountdownsStarted() == 1,
                                               timer.IsRunning(), timer.Expired(*runner), runner->Tick().Raw};
            }
            // The reference points into the map, so this stores the phase for the next check.
            before = now;
        }
        return entries.size() == Peers().size();
    };
    ASSERT_GE(StepUntil(watch, 60 * 30), 0);

    const Platform::Net::TickTimer shared = Countdown(*_server)._countdownTimer.Get();
    ASSERT_TRUE(shared.IsRunning());
    for (NetworkRunner* runner : Peers())
    {
        SCOPED_TRACE(runner == _server ? std::string("host") : runner->LocalPlayer().ToString());
        const RunningEntry& entry = entries.at(runner);
        EXPECT_EQ(entry.Before, GamePhase::Countdown) << "entered from the countdown, never past it";
        EXPECT_TRUE(entry.CountdownStarted) << "the countdown was shown before the race";
        EXPECT_TRUE(entry.TimerRunning) << "the peer had the shared timer";
        EXPECT_TRUE(entry.TimerEnded) << "the countdown had ended on the peer's own clock";
        EXPECT_GE(entry.Tick, shared.TargetTick().Raw);
        EXPECT_EQ(Countdown(*runner)._countdownTimer.Get(), shared) << "one timer for every peer";
    }
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    EXPECT_EQ(entered[GamePhase::Running], 3) << "one entry per peer";
}

} // namespace
} // namespace Vantrel::Engine::Testing
