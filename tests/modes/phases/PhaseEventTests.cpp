/*
 * Steps matches on the shared fixture and checks what the phase changes send to the HUD, the
 * cameras, the dead zone and the skills. The event logs and recorders are members of the fixture
 * class, so they exist before a test body starts its match, and the counts are read once the steps
 * that matter have run. Some tests let the match find its own way through the phases, others set a
 * phase on the server with ChangeState and wait for its entry. The waits give a negative number
 * when the phase does not come in time, hence the many comparisons with 0.
 */
#include "tests/support/match/MatchFixture.h"
#include "tests/support/match/PeerEventLog.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "framework/debugtools/VTFPSCounter.h"
#include "framework/display/CameraManager.h"
#include "hero/camera/CameraFollowerEvent.h"
#include "hero/camera/CameraPOTGEvent.h"
#include "hero/world/DeadZoneEvent.h"
#include "level/UserLevelData.h"
#include "match/core/backend/IAuthManager.h"
#include "match/core/modes/ICrown.h"
#include "match/core/session/players/RunnerSwitchingEvent.h"
#include "match/core/ui/hud/DirectionGuideUIEvent.h"
#include "match/core/ui/hud/FeverTimeEvent.h"
#include "match/core/ui/hud/RacePositionPlayerUIEvent.h"
#include "match/core/ui/hud/RoundTimerUIEvent.h"
#include "match/core/ui/hud/SpectatorUIEvent.h"
#include "match/core/ui/hud/TobBarUIEvent.h"
#include "match/core/ui/hud/WorldEffectTextUIEvent.h"
#include "modes/MatchAnalytics.h"
#include "platform/engine/Time.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/ui/Text.h"
#include "skills/SkillTriggerEvent.h"
#include "ui/hud/FeverTimeUI.h"
#include "ui/hud/RestartUI.h"

#include <algorithm>
#include <functional>
#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

// The highlight camera's commands (a networked record of its own, so it names no peer).
class HighlightCommands final : public Platform::EventListener<CameraPOTGEvent>
{
public:
    // Registration lasts exactly as long as the object, so as a fixture member it hears the
    // commands from before StartMatch until the teardown.
    HighlightCommands() { Platform::EventBus::Register<CameraPOTGEvent>(*this); }
    ~HighlightCommands() override { Platform::EventBus::Unregister<CameraPOTGEvent>(*this); }
    // A copy would not run the registering constructor, yet its destructor would still unregister,
    // so copying is ruled out.
    HighlightCommands(const HighlightCommands&) = delete;
    HighlightCommands& operator=(const HighlightCommands&) = delete;
    // Kept in order of arrival. With no peer in the event, a test can only compare the total with
    // the number of peers.
    void OnEvent(const CameraPOTGEvent& e) override { seen.push_back(e); }
    std::vector<CameraPOTGEvent> seen;
};

// What the phases tell the HUD, the cameras, the dead zone and the skills, peer by peer, on the fixture.
class PhaseEventTest : public MatchFixture
{
protected:
    // A match of two rounds: the first client's runner survives both.
    void PlayTwoRounds(Data::ModeType mode)
    {
        // One host, two clients and one bot: four players but three peers, as the bot has no
        // runner of its own to count events on.
        StartMatch(GameMode::Host, 2, 1, mode);
        const PlayerRef winner = _clients[0]->LocalPlayer();
        LoadAndStart();
        PlayRound(winner);
        // A failed ASSERT returns from the function it stands in and needs that function to return
        // void, so the helper gives nothing back.
        ASSERT_GE(StepUntilEntered(GamePhase::RoundResult), 0);
        PlayRound(winner);
        // Players start with two lives and the losers spend one a round, 2 to 1 to 0. After the
        // second round only the winner has lives left, so the match goes through POTG to
        // GameResult instead of a second RoundResult. The limit of 60 * 20 steps is twenty seconds
        // at 60 steps a second.
        ASSERT_GE(StepUntilEntered(GamePhase::GameResult, 60 * 20), 0);
        // A few more steps, so that events raised shortly after the entry are in the logs before a
        // test counts them.
        Step(3);
    }

    // These logs keep the peers apart: Count takes the peer first and, where given, the kind of
    // event, so an event missing on one client is not hidden by a second one on another.
    PeerEventLog<GamePhaseChangedEvent> _phases;
    PeerEventLog<CameraFollowerEvent> _follower;
    PeerEventLog<DeadZoneEvent> _deadZone;
    PeerEventLog<SkillTriggerEvent> _skills;
    PeerEventLog<UI::TobBarUIEvent> _topBar;
    PeerEventLog<UI::DirectionGuideUIEvent> _guide;
    PeerEventLog<UI::RunnerSwitchingEvent> _switching;
    PeerEventLog<UI::SpectatorUIEvent> _spectator;
    PeerEventLog<UI::RoundTimerUIEvent> _roundTimer;
    PeerEventLog<UI::WorldEffectTextUIEvent> _worldTexts;
    PeerEventLog<UI::RacePositionPlayerUIEvent> _positions;
    HighlightCommands _highlight;
    // One recorder for all peers: shows and hides are totals, so what is expected of them grows
    // with the number of peers.
    RecordingInputManager _input;
    RecordingResultScreens _screens;
    RecordingRoundResultUI _roundView;
};

// Compares the logs of a whole two-round match with one table, the same for the host and both
// clients. The counts are exact, so an event raised twice fails just as a missing one does.
TEST_F(PhaseEventTest, EveryPeerRaisesEachPhaseEventOncePerPhaseChangeOverAWholeMatch)
{
    PlayTwoRounds(Data::ModeType::Main);
    struct Expected
    {
        std::string what;
        // A function rather than a number, as the same row is evaluated again for each peer.
        std::function<int(const NetworkRunner*)> count;
        int times;
    };
    using Follow = CameraFollowerEvent::E;
    using Zone = DeadZoneEvent::E;
    using Bar = UI::TobBarUIEvent::E;
    // Two rounds give two countdowns and two races, so whatever belongs to a race or a countdown
    // is expected twice. Rows that mix causes add them up: the dead zone goes off once at POTG and
    // once at GameResult, 1 + 1 = 2, and the spectator overlay goes off at two spawns of the own
    // runner and at the result, 2 + 1 = 3. The top bar's players come once, as only the first
    // round sends them.
    const std::vector<Expected> table = {
        {"entered Countdown", [&](auto* p) { return _phases.Count(p, GamePhase::Countdown); }, 2},
        {"entered Running", [&](auto* p) { return _phases.Count(p, GamePhase::Running); }, 2},
        {"entered RoundResult", [&](auto* p) { return _phases.Count(p, GamePhase::RoundResult); }, 1},
        {"entered POTG", [&](auto* p) { return _phases.Count(p, GamePhase::POTG); }, 1},
        {"entered GameResult", [&](auto* p) { return _phases.Count(p, GamePhase::GameResult); }, 1},
        {"ready camera at each countdown", [&](auto* p) { return _follower.Count(p, Follow::Ready); }, 2},
        {"follow camera on at each race", [&](auto* p) { return _follower.Count(p, Follow::On); }, 2},
        {"follow camera off after each race", [&](auto* p) { return _follower.Count(p, Follow::Off); }, 2},
        {"dead zone timer at each race", [&](auto* p) { return _deadZone.Count(p, Zone::StartTimer); }, 2},
        {"dead zone stopped after each race", [&](auto* p) { return _deadZone.Count(p, Zone::Stop); }, 2},
        {"dead zone off at the highlight and the result",
         [&](auto* p) { return _deadZone.Count(p, Zone::Off); }, 2},
        {"skill cool-downs at each race",
         [&](auto* p) { return _skills.Count(p, SkillTriggerEvent::E::StartCoolTime); }, 2},
        {"top bar on at each countdown's barrier", [&](auto* p) { return _topBar.Count(p, Bar::On); }, 2},
        {"top bar's players in the first round", [&](auto* p) { return _topBar.Count(p, Bar::UpdatePlayer); },
         1},
        {"top bar off at the result", [&](auto* p) { return _topBar.Count(p, Bar::Off); }, 1},
        {"direction guide after each countdown", [&](auto* p) { return _guide.Count(p); }, 2},
        {"runner switching counts down with each countdown",
         [&](auto* p) { return _switching.Count(p, UI::RunnerSwitchingEvent::E::StartCountDown); }, 2},
        {"spectator overlay off at each spawn of the own runner and at the result",
         [&](auto* p) { return _spectator.Count(p, UI::SpectatorUIEvent::E::Off); }, 3},
        {"round timer off at the result",
         [&](auto* p) { return _roundTimer.Count(p, UI::RoundTimerUIEvent::E::Off); }, 1},
        {"world texts hidden at the result",
         [&](auto* p) { return _worldTexts.Count(p, UI::WorldEffectTextUIEvent::E::HideAll); }, 1},
        {"the winner's marker at the highlight",
         [&](auto* p) { return _positions.Count(p, UI::RacePositionPlayerUIEvent::E::Win); }, 1},
    };
    for (NetworkRunner* peer : Peers())
    {
        for (const Expected& expected : table)
        {
            // The row's text and the peer's player go into the message, since the line number
            // alone would not tell which of the table's rows failed.
            EXPECT_EQ(expected.count(peer), expected.times)
                << expected.what << " on " << peer->LocalPlayer().ToString();
        }
    }
    // Every peer points its highlight camera at the winner for the show time.
    ASSERT_EQ(_highlight.seen.size(), Peers().size());
    for (const CameraPOTGEvent& command : _highlight.seen)
    {
        EXPECT_EQ(command.EventType, CameraPOTGEvent::E::On);
        EXPECT_FLOAT_EQ(command.WinnerDurationTime, GameModeManager::HighlightSeconds);
    }
    // Every peer has a player: the controls are shown at both countdowns (every player still has a life in
    // the second) and hidden at the result (and as each peer's own runner goes).
    EXPECT_EQ(_input.shows, 2 * static_cast<int>(Peers().size()));
    // A lower bound, because hides at a runner's death add to those at the result. With three
    // peers the result alone accounts for 3.
    EXPECT_GE(_input.hides, static_cast<int>(Peers().size()));
    EXPECT_GE(_screens.Count("close bottom"), static_cast<int>(Peers().size())) << "the bottom bar goes";
    // Checked last, so that a problem noted in any phase of the match fails the test, with the
    // first one as the message.
    EXPECT_TRUE(Problems().empty()) << First(Problems());
}

// Follows the networked state of the dead zone and the follow camera on each peer through one
// race. The dead zone's events still run in this mode, but its view stays hidden and it must not
// kill.
TEST_F(PhaseEventTest, TheRaceWorldOfEveryPeerFollowsThePhasesAndAFallingSkyLevelHasNoDeadZone)
{
    StartMatch(GameMode::Host, 2, 1, Data::ModeType::FallingSky);
    // The world has to be there before SetLevelMode, as the views are read straight after that
    // call with no step between.
    SpawnRaceWorld();
    UserLevelEditor::UserLevelData level;
    level.ModeType = Data::ModeType::FallingSky;
    // The level asks for a dead zone, so only its mode can be the reason that it ends up hidden.
    level.DeadZoneOn = true;
    _modes->SetLevelMode(level);
    for (NetworkRunner* peer : Peers())
    {
        EXPECT_FALSE(World<DeadZoneController>(*peer).View()->IsShown()) << "switched off on every peer";
    }
    const PlayerRef winner = _clients[0]->LocalPlayer();
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    // Entering Running is not enough: the values are read on each peer's own copy of the world.
    // The wait ends at the first step where the dead zone and the camera agree on all peers at
    // once.
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      // Held in a local, so that begin and end surely come from the same vector.
                      const std::vector<NetworkRunner*> peers = Peers();
                      return std::all_of(
                          peers.begin(), peers.end(),
                          [&](NetworkRunner* r)
                          {
                              return World<DeadZoneController>(*r).NetworkedDeadZoneEvent.Get() ==
                                         DeadZoneEvent::E::StartTimer &&
                                     World<CameraFollowerController>(*r)._cameraFollowerEvent.Get() ==
                                         CameraFollowerEvent::E::On;
                          });
                  }),
              0);
    for (NetworkRunner* peer : Peers())
    {
        // The StartTimer event has just been seen on this peer, so the kill step is off despite a
        // started timer and not for want of one.
        EXPECT_FALSE(World<DeadZoneController>(*peer).IsKillStepOn()) << "a hidden dead zone never kills";
    }
    // With one runner left the race is over, which is what sends Stop and Off to the peers.
    KillAllBut({winner});
    ASSERT_GE(StepUntilEntered(GamePhase::RoundResult), 0);
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      const std::vector<NetworkRunner*> peers = Peers();
                      return std::all_of(
                          peers.begin(), peers.end(),
                          [&](NetworkRunner* r)
                          {
                              return World<DeadZoneController>(*r).NetworkedDeadZoneEvent.Get() ==
                                         DeadZoneEvent::E::Stop &&
                                     World<CameraFollowerController>(*r)._cameraFollowerEvent.Get() ==
                                         CameraFollowerEvent::E::Off;
                          });
                  }),
              0)
        << "the race's end stops the dead zone and the follow camera everywhere";
    EXPECT_TRUE(Problems().empty()) << First(Problems());
}

// Walks through mode and flag pairs: the zone survives only for Main with the flag set. The other
// modes all ask for it too, which shows that the flag alone does not keep it.
TEST_F(PhaseEventTest, ALevelKeepsItsDeadZoneOnlyInAMainLevelThatAsksForIt)
{
    // The match is here for its mode rules only; no phase is requested.
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
    struct Case
    {
        Data::ModeType mode;
        bool deadZoneOn;
        bool kept;
    };
    for (const Case& c :
         {Case{Data::ModeType::Main, true, true}, Case{Data::ModeType::Main, false, false},
          Case{Data::ModeType::TimeAttack, true, false}, Case{Data::ModeType::FallingSky, true, false},
          Case{Data::ModeType::CrownChaser, true, false}})
    {
        Platform::GameObject& object = Platform::GameObject::Create("DeadZone");
        DeadZoneController& zone = object.AddComponent<DeadZoneController>();
        // Shown by hand first, so that a hidden view can only come from SetLevelMode, and the kept
        // case proves that the call leaves the view alone.
        zone.View()->SetShown(true);
        Core::CameraManager& cameras =
            Platform::GameObject::Create("Cameras").AddComponent<Core::CameraManager>();
        // Switched to the share camera beforehand, so that the Personal mode checked below is the
        // work of SetLevelMode.
        cameras.SetShareCamera();
        UserLevelEditor::UserLevelData level;
        level.ModeType = c.mode;
        level.DeadZoneOn = c.deadZoneOn;
        _modes->SetLevelMode(level);
        EXPECT_EQ(zone.View()->IsShown(), c.kept) << static_cast<int>(c.mode) << " " << c.deadZoneOn;
        EXPECT_EQ(cameras.CamMode(), Core::CameraMode::Personal);
        // Each case builds its own zone and cameras. They are destroyed and a step is run before
        // the next case, so that its SetLevelMode does not meet the objects of the last one.
        Platform::Object::Destroy(object);
        Platform::Object::Destroy(cameras.gameObject());
        Step();
    }
}

// Checks the restart button before the race, during it and at the result, and that the round timer
// counts upwards in this mode.
TEST_F(PhaseEventTest, ATimeAttackShowsItsRestartButtonWhileItRunsAndTheResultHidesIt)
{
    // Created before the match starts, so that it is there when the phases begin to change.
    UI::RestartUI& restart = Platform::GameObject::Create("RestartUI").AddComponent<UI::RestartUI>();
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::TimeAttack);
    EXPECT_FALSE(restart.IsShown());
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    EXPECT_TRUE(restart.IsShown());
    EXPECT_EQ(restart.ButtonText(), Data::LocalizationKeyExtension::Get(Data::LocalizationKey::UI_RESTART));
    // The comparison above would also hold for two empty strings, so the text must have content as
    // well.
    EXPECT_FALSE(restart.ButtonText().empty());
    for (NetworkRunner* peer : Peers())
    {
        EXPECT_EQ(_roundTimer.Count(peer, UI::RoundTimerUIEvent::E::StartIncreaseTimer), 1);
    }
    // The result is asked for directly on the server, so the test does not depend on how a time
    // attack ends by itself.
    Phases(*_server).ChangeState(GamePhase::GameResult);
    ASSERT_GE(StepUntilEntered(GamePhase::GameResult), 0);
    EXPECT_FALSE(restart.IsShown());
}

// Drives the screen by events and then lets the end of the round close it; the test sends no Off
// after the On.
TEST_F(PhaseEventTest, FeverTimeOpensItsScreenAndTheRoundsEndClosesIt)
{
    UI::FeverTimeUI& fever = Platform::GameObject::Create("FeverTimeUI").AddComponent<UI::FeverTimeUI>();
    StartMatch(GameMode::Host, 1, 1, Data::ModeType::Main);
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    // An Off while the screen is closed must leave it closed. The state is read with no step
    // between, so the events have to take effect within Trigger.
    UI::FeverTimeEvent::Trigger(UI::FeverTimeEvent::E::Off);
    EXPECT_FALSE(fever.IsOpen());
    UI::FeverTimeEvent::Trigger(UI::FeverTimeEvent::E::On);
    EXPECT_TRUE(fever.IsOpen());
    // The host's runner and the bot's die and the client's stays, which ends the round.
    KillAllBut({_clients[0]->LocalPlayer()});
    ASSERT_GE(StepUntilEntered(GamePhase::RoundResult), 0);
    EXPECT_FALSE(fever.IsOpen());
}

// Runs the same wait for the host and for a client side by side. The host's depends on time alone,
// the client's also on the match reaching Countdown.
TEST_F(PhaseEventTest, AClientLetsTheLoadingSceneGoOneSecondAfterItsMatchReachedTheCountdown)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
    Platform::Task<void> host = _modes->PreUnloadLoadingScene(_server);
    Platform::Task<void> client = _modes->PreUnloadLoadingScene(_clients[0]);
    // Ninety steps are 1.5 seconds, longer than the host's one second, so a client that only
    // waited for time would be done as well.
    Step(90);
    EXPECT_TRUE(host.IsCompletedSuccessfully()) << "the host waits one second only";
    EXPECT_FALSE(client.IsCompleted()) << "no countdown yet";
    LoadAndStart();
    ASSERT_GE(StepUntil([&] { return Phases(*_server).CurrentPhase() == GamePhase::Countdown; }), 0);
    // Taken at the step where the server is first seen in Countdown. A client cannot know of the
    // phase earlier, so a full second measured from here is a valid lower bound; 1e-3 allows for
    // rounding in the summed step times.
    const double reached = Platform::Time::TimeAsDouble();
    // Waits for any kind of end; the next check then rules out a task that ended by failing.
    ASSERT_GE(StepUntil([&] { return client.IsCompleted(); }), 0);
    EXPECT_TRUE(client.IsCompletedSuccessfully());
    EXPECT_GE(Platform::Time::TimeAsDouble() - reached, 1.0 - 1e-3);
}

// A crown nobody carries, at a fixed place away from the origin, so the camera's first shot can be
// compared exactly.
class StillCrown final : public ICrown
{
public:
    Platform::Vector3 CrownPosition() const override { return Platform::Vector3(12.0f, 3.0f, 0.0f); }
    PlayerRef Carrier() const override { return PlayerRef::None(); }
};

// Holds back the crown to show that Loading waits for it, then reads both camera shots from the
// position of the camera's target.
TEST_F(PhaseEventTest, TheCrownChasersIntroductionPointsTheCameraAtTheCrownThenAtTheOwnRunner)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::CrownChaser);
    Platform::Transform& target = Platform::GameObject::Create("CameraTarget").transform();
    Core::CameraManager& cameras =
        Platform::GameObject::Create("Cameras").AddComponent<Core::CameraManager>();
    cameras.SetCameraTarget(&target);
    // Loading is requested by hand instead of through LoadAndStart, as the test makes the ready
    // call itself and for one client's runner only.
    Phases(*_server).ChangeState(GamePhase::Loading);
    ASSERT_GE(StepUntilEntered(GamePhase::Loading), 0);
    SpawnAllRunners();
    // The scene is reported ready only once there is a runner for each living player.
    ASSERT_GE(StepUntil([&] { return static_cast<int>(AgentManager::AllAgents().size()) == Living(); }), 0);
    NetworkRunner& own = *_clients[0];
    _modes->InGameSceneReady(&own);
    // Counted right after the ready call with no step between, so both events belong to that call
    // and not to a later phase.
    EXPECT_EQ(_follower.Count(&own, CameraFollowerEvent::E::On), 1);
    EXPECT_EQ(_spectator.Count(&own, UI::SpectatorUIEvent::E::Off), 1);
    Step(120);
    EXPECT_EQ(Phases(*_server).CurrentPhase(), GamePhase::Loading) << "the introduction waits for its crown";
    StillCrown crown;
    _modes->RegisterCrown(&crown);
    ASSERT_GE(StepUntilEntered(GamePhase::Introduction), 0);
    // On entering the introduction the target stands at the crown, (12, 3, 0).
    EXPECT_EQ(target.Position(), crown.CrownPosition());
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown), 0);
    const IAgent* runner = PhaseAgents::Find(own.LocalPlayer());
    ASSERT_NE(runner, nullptr);
    EXPECT_LT(Platform::Vector3::Distance(target.Position(), runner->AgentTransform().Position()), 0.5f)
        << "the own runner's shot";
    // The mode rules were given the address of a local object, so it is taken back before that
    // object goes out of scope.
    _modes->UnregisterCrown(&crown);
}

// The same start, but no crown is ever registered: the match must wait ten seconds, note the
// problem and skip to the countdown.
TEST_F(PhaseEventTest, ACrownThatNeverComesLeavesTheIntroductionOutAndTheMatchGoesOnToItsCountdown)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::CrownChaser);
    Phases(*_server).ChangeState(GamePhase::Loading);
    ASSERT_GE(StepUntilEntered(GamePhase::Loading), 0);
    SpawnAllRunners();
    ASSERT_GE(StepUntil([&] { return static_cast<int>(AgentManager::AllAgents().size()) == Living(); }), 0);
    _modes->InGameSceneReady(_clients[0]);
    const double asked = Platform::Time::TimeAsDouble();
    // Five seconds, half of the wait, so the match must still be in Loading.
    Step(60 * 5);
    EXPECT_EQ(Phases(*_server).CurrentPhase(), GamePhase::Loading)
        << "the introduction still waits for its crown";
    // Up to twenty more seconds, well past the remaining five, so a late countdown shows as a
    // failed wait and not as an endless loop.
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown, 60 * 20), 0)
        << "the match never waits for ever in loading";
    EXPECT_GE(Platform::Time::TimeAsDouble() - asked, 10.0 - 1e-3) << "ten seconds of waiting first";
    // The number of entries over all peers, so 0 means that no peer passed through the
    // introduction.
    EXPECT_EQ(entered[GamePhase::Introduction], 0) << "no introduction without a crown";
    // Here a problem is expected, so the list is searched for its text instead of being required
    // to be empty.
    const std::vector<std::string> problems = Problems();
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                            [](const std::string& line)
                            { return line.find("No crown appeared within 10 s") != std::string::npos; }))
        << "the missing crown is reported";
}

// Makes itself the current auth manager for its own lifetime. The destructor sets the instance to
// null whatever it was, so only one of these may live at a time.
class SignedIn final : public IAuthManager
{
public:
    explicit SignedIn(bool signedIn) : _signedIn(signedIn) { SetInstance(this); }
    ~SignedIn() override { SetInstance(nullptr); }
    SignedIn(const SignedIn&) = delete;
    SignedIn& operator=(const SignedIn&) = delete;
    std::string Uid() const override { return "user:device"; }
    bool HasSignedInUser() const override { return _signedIn; }

private:
    bool _signedIn;
};

// One match serves all cases by moving between None and GameResult. The event needs both a
// signed-in user and a counter; with both, the host and the one client log it once each, 1 + 1 =
// 2.
TEST_F(PhaseEventTest, TheGameResultLogsTheFrameRateEventOnEveryPlayersPeerWithASignedInUserAndACounter)
{
    struct Case
    {
        bool signedIn;
        bool counter;
        int events;
    };
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::TimeAttack);
    for (const Case& c : {Case{false, true, 0}, Case{true, false, 0}, Case{true, true, 2}})
    {
        // A new recorder for each case, so its entries start from none.
        auto analytics = std::make_shared<Platform::Services::RecordingAnalytics>();
        MatchAnalytics::SetAnalytics(analytics);
        SignedIn auth(c.signedIn);
        Platform::GameObject* counter = c.counter ? &Platform::GameObject::Create("FPSCounter") : nullptr;
        if (counter != nullptr)
        {
            counter->AddComponent<Tools::VTFPSCounter>();
        }
        // Drops the entries counted in earlier cases, so that this one starts afresh.
        entered.clear();
        Phases(*_server).ChangeState(GamePhase::GameResult);
        ASSERT_GE(StepUntilEntered(GamePhase::GameResult), 0);
        int events = 0;
        for (const auto& entry : analytics->Entries())
        {
            // Other events may be logged at the result too, so only those with this name are
            // counted.
            events += entry.name == MatchAnalytics::AverageFpsEvent ? 1 : 0;
        }
        EXPECT_EQ(events, c.events) << c.signedIn << " " << c.counter;
        MatchAnalytics::SetAnalytics(nullptr);
        if (counter != nullptr)
        {
            // The first case leaves a counter behind otherwise, and the second relies on there
            // being none.
            Platform::Object::Destroy(*counter);
        }
        // Back to None, so that the next case enters GameResult from another phase.
        Phases(*_server).ChangeState(GamePhase::None);
        ASSERT_GE(StepUntilEntered(GamePhase::None), 0);
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
