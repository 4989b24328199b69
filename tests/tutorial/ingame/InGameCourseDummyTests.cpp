// The in-game course's dummy runner and bot round on a real single-player race (the host's runner and a bot
// whose player id follows the host's, the place the course's dummy takes): the wait for the dummy's defeat
// (its object switched off, its time-out, only its latest run, its cancel, none without a dummy), the
// dummy's removal with its record, a dummy spawn asked where it cannot be made, and the bot round's restart
// behind the fade (the local runner back at the start line, the round result, the new countdown) and its
// cancel, which uncovers the screen.

#include "tests/support/match/MatchFixture.h"

#include "framework/debug/DebugPrint.h"
#include "hero/bots/Bot.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/engine/Time.h"
#include "platform/net/RunnerScope.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "platform/toolkit/ScreenFadeEvent.h"
#include "tutorial/ingame/AwaitDummyAgentDeadCommand.h"
#include "tutorial/ingame/DespawnDummyAgentCommand.h"
#include "tutorial/ingame/DummyAgent.h"
#include "tutorial/ingame/FromLocalAgentTarget.h"
#include "tutorial/ingame/SpawnBotCommand.h"
#include "tutorial/ingame/SpawnDummyAgentCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace Tutorial::InGame;

template <class T> class HeardEvents final : public Platform::EventListener<T>
{
public:
    HeardEvents() { Platform::EventBus::Register<T>(*this); }
    ~HeardEvents() override { Platform::EventBus::Unregister<T>(*this); }
    // A copy would not be registered with the bus, yet its destructor would still unregister, so
    // copying is ruled out.
    HeardEvents(const HeardEvents&) = delete;
    HeardEvents& operator=(const HeardEvents&) = delete;
    void OnEvent(const T& event) override { events.push_back(event); }
    std::vector<T> events;
};

class InGameCourseDummy : public MatchFixture
{
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        Core::DebugPrint::Instance().Init(true, true);
        Core::DebugPrint::Instance().IsSaveFile = false;
    }
    void TearDown() override
    {
        MatchFixture::TearDown();
        Core::DebugPrint::Destroy();
    }
    // The host (and the clients asked for) racing a bot that holds the dummy's player id, in the running
    // phase.
    VTHeroController& Race(int clients = 0)
    {
        racingBots = true;
        StartMatch(GameMode::Host, clients, 1, Data::ModeType::Main);
        LoadAndStart();
        EXPECT_GE(StepUntilEntered(GamePhase::Running), 0);
        VTHeroController* hero = VTHeroController::Local();
        if (hero == nullptr)
        {
            throw std::runtime_error("the host has no runner of its own");
        }
        return *hero;
    }
    // The caller passes the counter, so a test with several waits can tell which one completed.
    // The subscription keeps a reference to it, so the counter has to be declared before the
    // command and thereby outlive it.
    template <class T> std::unique_ptr<T> Ready(std::unique_ptr<T> command, int& completions)
    {
        command->Init();
        command->OnCompleted().Subscribe([&completions] { ++completions; });
        return command;
    }
    void StepSeconds(double seconds)
    {
        const double until = Platform::Time::TimeAsDouble() + seconds;
        while (Platform::Time::TimeAsDouble() < until)
        {
            Step();
        }
    }
    static bool Logged(const std::string& tag, const std::string& message)
    {
        for (const Core::CLog& record : Core::DebugPrint::History())
        {
            if (record.LogTag == tag && record.LogMsg.find(message) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }
    // Looks through the server's spawned objects, passing over null entries and objects without a
    // Bot component. The pointers do not own the records and must not be kept across steps that
    // may despawn them; the tests use just the number found.
    std::vector<Bot*> BotRecordsOf(PlayerRef player) const
    {
        std::vector<Bot*> found;
        for (NetworkObject* object : _server->SpawnedObjects())
        {
            Bot* bot = object != nullptr ? object->GetComponent<Bot>() : nullptr;
            if (bot != nullptr && bot->PlayerRef() == player)
            {
                found.push_back(bot);
            }
        }
        return found;
    }
};

TEST_F(InGameCourseDummy, TheDefeatWaitEndsOnItsDefeatOrItsTimeOutAndOnlyItsLatestRunCompletes)
{
    VTHeroController& local = Race();
    const PlayerRef dummyRef = PlayerRef::FromPlayerId(local.PlayerRef().PlayerId() + 1);
    // The race's ordinary bot can stand in for the dummy because its id is the local player's plus
    // one: with the player at 2, the dummy is looked up at 3.
    ASSERT_EQ(DummyAgent::Ref(), dummyRef) << "the dummy's id follows the local player's";
    IAgent* dummy = DummyAgent::Find();
    ASSERT_NE(dummy, nullptr);

    int timedOut = 0;
    auto quick = Ready(std::make_unique<AwaitDummyAgentDeadCommand>(), timedOut);
    quick->SetTimeOutSec(1.0f);
    const double started = Platform::Time::TimeAsDouble();
    quick->Execute();
    ASSERT_GE(StepUntil([&] { return timedOut == 1; }), 0) << "a dummy left standing ends the wait in time";
    // The lower bound leaves 0.05 seconds for frame timing. Together with the upper bound it shows
    // that the one-second time-out ended the wait, as the dummy is still standing.
    EXPECT_GE(Platform::Time::TimeAsDouble() - started, 1.0 - 0.05) << "not before its time-out";
    EXPECT_LT(Platform::Time::TimeAsDouble() - started, 1.5);

    int cancelled = 0;
    auto stopped = Ready(std::make_unique<AwaitDummyAgentDeadCommand>(), cancelled);
    // Ten minutes lie far beyond what the test steps through, so a completion of this wait or the
    // next could not be put down to the time-out.
    stopped->SetTimeOutSec(600.0f);
    stopped->Execute();
    int defeated = 0;
    auto wait = Ready(std::make_unique<AwaitDummyAgentDeadCommand>(), defeated);
    wait->SetTimeOutSec(600.0f);
    wait->Execute();
    // The second Execute replaces the run begun on the line before. If both runs stayed alive, the
    // defeat would raise the counter to 2.
    wait->Execute();
    Step(5);
    // Cancelled before the dummy is switched off, so a wait that went on watching after its cancel
    // would be counted at the defeat.
    stopped->Cancel();
    EXPECT_FALSE(stopped->IsWaiting());
    EXPECT_EQ(defeated, 0) << "the dummy still stands";
    dummy->AgentGameObject().SetActive(false);
    // Tests for at least one, because two completions in the same frame would step over an exact 1
    // and look like a wait that ran out. The exact count is checked after five more frames, when a
    // late second completion would show.
    ASSERT_GE(StepUntil([&] { return defeated >= 1; }), 0);
    Step(5);
    EXPECT_EQ(defeated, 1) << "only the second run completed";
    EXPECT_EQ(cancelled, 0) << "a cancelled wait never completes";
    dummy->AgentGameObject().SetActive(true);
}

TEST_F(InGameCourseDummy, RemovingTheDummyTakesItsRunnerAndRecordSoTheWaitForItEndsAtOnce)
{
    VTHeroController& local = Race();
    // Taken while the dummy is still there, since its record has to be looked up by this id after
    // the runner has gone.
    const PlayerRef dummyRef = DummyAgent::Ref();
    ASSERT_NE(DummyAgent::Find(), nullptr);
    ASSERT_EQ(BotRecordsOf(dummyRef).size(), 1u);
    int removed = 0;
    auto despawn = Ready(std::make_unique<DespawnDummyAgentCommand>(), removed);
    despawn->Execute();
    EXPECT_EQ(removed, 1) << "completes at once";
    // Completion of the command does not mean that the objects are gone already, so the test steps
    // until both the runner and its record have disappeared.
    ASSERT_GE(StepUntil([&] { return DummyAgent::Find() == nullptr && BotRecordsOf(dummyRef).empty(); }), 0)
        << "its runner and its record are gone";
    EXPECT_EQ(VTHeroController::Local(), &local) << "the player's runner stays";

    int done = 0;
    auto wait = Ready(std::make_unique<AwaitDummyAgentDeadCommand>(), done);
    wait->SetTimeOutSec(600.0f);
    wait->Execute();
    // No frame has passed since Execute, so the wait must have noticed the absence of the dummy
    // within the call itself.
    EXPECT_EQ(done, 1) << "without a dummy the wait ends at once";
    despawn->Execute();
    EXPECT_EQ(removed, 2) << "nothing left to remove still completes";
}

struct SpawnMiss
{
    const char* name;
    bool onClient;
    // Part of the text that the command is expected to log. The two cases use different texts, so
    // a warning left in the history by the first cannot satisfy the second.
    const char* warning;
};

TEST_F(InGameCourseDummy, ADummyAskedWhereItCannotBeMadeSpawnsNothingAndLetsTheCourseGoOn)
{
    // One client has to join, because the first case runs the command as that client.
    Race(1);
    const std::vector<SpawnMiss> cases{
        {"on a client", true, "only on the session's server"},
        {"without a game launcher", false, "no game launcher"},
    };
    for (const SpawnMiss& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Counted anew for each case, with the host's, the client's and the bot's runners already
        // present, so the comparison shows just what the command added.
        const std::size_t agents = AgentManager::AllAgents().size();
        int done = 0;
        auto dummy = Ready(std::make_unique<SpawnDummyAgentCommand>(), done);
        dummy->SetTarget(std::make_shared<FromLocalAgentTarget>(Platform::Vector3(3.0f, 0.0f, 0.0f), true));
        dummy->SetSpawnData({1, 0, 2});
        {
            // The optional lets one block serve both cases: it is filled for the client and stays
            // empty for the host. The scope ends with the block, so the checks and steps below run
            // outside it.
            std::optional<Platform::Net::RunnerScope> client;
            if (c.onClient)
            {
                client.emplace(*_clients[0]);
            }
            dummy->Execute();
        }
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(Logged(SpawnDummyAgentCommand::kLogTag, c.warning));
        // Ten frames give a spawn that was put off to a later frame time to appear.
        Step(10);
        EXPECT_EQ(AgentManager::AllAgents().size(), agents) << "nothing was spawned";
        EXPECT_EQ(Platform::GameObject::Find("Anchor"), nullptr);
    }
}

TEST_F(InGameCourseDummy, TheBotRoundRestartsBehindTheFadeWithThePlayerBackAtTheStartLine)
{
    VTHeroController& before = Race();
    StepSeconds(1.0);
    // The id is copied now because the restart replaces this runner, after which the reference
    // obtained above must not be used.
    const Platform::Net::NetworkId first = before.NetworkId();
    HeardEvents<Platform::ScreenFadeEvent> fades;
    HeardEvents<GamePhaseChangedEvent> phases;
    int done = 0;
    auto bots = Ready(std::make_unique<SpawnBotCommand>(), done);
    bots->OnLoaded();
    EXPECT_EQ(bots->FadeTween(), Platform::TweenCurve::Linear);
    // The match's bot is already in the race: the run waits for it and the respawned player.
    bots->SetBotGenerateData({BotGenerateData{1, 1, "", {}}});
    // One entry is asked for and one bot is racing, so the run has what it waits for and can go on
    // to restart the round.
    bots->Execute();
    ASSERT_GE(StepUntil([&] { return done == 1; }), 0) << "the bot round did not complete";
    // Read with no step after the completion, so it is the phase in which the command completed.
    EXPECT_EQ(Phases(*_server).CurrentPhase(), GamePhase::Countdown) << "completes as the countdown begins";
    bool roundEnded = false;
    for (const GamePhaseChangedEvent& e : phases.events)
    {
        roundEnded = roundEnded || e.Phase == GamePhase::RoundResult;
    }
    EXPECT_TRUE(roundEnded) << "the round was restarted";
    // The size is asserted before the entries are read by index, and it also rules out a second
    // cover or uncover during the restart.
    ASSERT_EQ(fades.events.size(), 2u) << "covered, then uncovered";
    EXPECT_EQ(fades.events[0].EventType, Platform::ScreenFadeEvent::E::FadeIn);
    EXPECT_EQ(fades.events[1].EventType, Platform::ScreenFadeEvent::E::FadeOut);
    for (const Platform::ScreenFadeEvent& fade : fades.events)
    {
        EXPECT_FLOAT_EQ(fade.Duration, SpawnBotCommand::kFadeSeconds);
        EXPECT_TRUE(fade.IgnoreTimeScale);
        EXPECT_EQ(fade.FaderId, SpawnBotCommand::kFaderId);
    }
    VTHeroController* after = VTHeroController::Local();
    ASSERT_NE(after, nullptr);
    // Compares network ids rather than addresses, since a new runner could be given the memory of
    // the old one.
    EXPECT_NE(after->NetworkId(), first) << "the player's runner was spawned anew";
    EXPECT_FALSE(bots->IsRunning());
}

TEST_F(InGameCourseDummy, ACancelledBotRoundStopsWhereItIsAndNeverCompletes)
{
    Race();
    HeardEvents<Platform::ScreenFadeEvent> fades;
    int done = 0;
    auto bots = Ready(std::make_unique<SpawnBotCommand>(), done);
    // More bots than the match can bring: the run waits behind the cover.
    bots->SetBotGenerateData({BotGenerateData{1, 1, "", {}}, BotGenerateData{1, 1, "", {}}});
    bots->Execute();
    // The first fade event shows that the run has begun to cover the screen. The second that
    // follows carries it on into the wait, and the check after that makes sure there is still a
    // run to cancel.
    ASSERT_GE(StepUntil([&] { return !fades.events.empty(); }), 0);
    StepSeconds(1.0);
    ASSERT_TRUE(bots->IsRunning());
    bots->Cancel();
    // Two seconds leave time for a leftover of the run to complete, restart the round or send
    // another fade, each of which would break a check below.
    StepSeconds(2.0);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(bots->IsRunning());
    EXPECT_EQ(Phases(*_server).CurrentPhase(), GamePhase::Running) << "the round was not restarted";
    ASSERT_EQ(fades.events.size(), 2u) << "the cancel uncovers the screen, and nothing follows";
    EXPECT_EQ(fades.events[1].EventType, Platform::ScreenFadeEvent::E::FadeOut);
    EXPECT_FLOAT_EQ(fades.events[1].Duration, 0.0f) << "at once";
}

} // namespace
} // namespace Vantrel::Engine::Testing
