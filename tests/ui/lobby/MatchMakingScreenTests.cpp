// The matchmaking wait in the lobby: the screen of the scene's screen list over the frontend client's real
// Matchmake stream to the scripted server, its views, the back key, the party's events, the join wait and
// the tips, on the fixture's virtual clock.

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameConfigData.h"
#include "data/tables/GameDataAsset.h"
#include "definition/matchmake.pb.h"
#include "framework/debug/DebugPrint.h"
#include "match/core/session/records/LobbySessionState.h"
#include "match/core/session/records/NetworkRoomInfo.h"
#include "match/core/ui/ITopFrameUI.h"
#include "match/core/ui/lobby/IMatchMakingScreen.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/ui/Text.h"
#include "session/launcher/GameLauncher.h"
#include "tests/support/backend/CallScript.h"
#include "tests/support/ui/LobbyScreenFixture.h"
#include "ui/lobby/MatchMakingUI.h"
#include "ui/lobby/MatchmakingTipBgUI.h"
#include "ui/lobby/MatchmakingTipUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Engine::LobbySessionState;
using UI::Lobby::MatchmakingTipUI;
using UI::Lobby::MatchMakingUI;

// Runs the wait from opening to close and checks its views, the stream's calls, the recorded
// events and the rooms entered. A lobby test that searches scripts the server's side of the stream
// first, then enters the lobby in a chosen party state and opens the wait through the interface
// the session code uses. From there it steps frames until the stream or the virtual clock has
// brought the state it looks for. The script must be in place before the opening, because opening
// is what starts the search. Top frame, analytics and room entry are replaced by recorders that
// the fixture holds. Static helpers for texts and keys are tested without a lobby where possible.
constexpr const char* kMatchmakeCall = "/frontend.Matchmake/Matchmake";
constexpr const char* kWaitCancel = "Center/MatchMakingUI/CancelButton";
constexpr const char* kWaitTime = "Center/MatchMakingUI/TimeRoot/Time";
constexpr const char* kWaitJoining = "Center/MatchMakingUI/JoiningRoot";
constexpr const char* kWaitSearching = "Center/MatchMakingUI/TimeRoot";
constexpr const char* kWaitTip = "Center/MatchMakingUI/Tip";
constexpr const char* kWaitTipPicture = "Center/MatchMakingUI/TipBg";
constexpr const char* kWaitNotice = "Top/AnnouncementUI/Panel/Message";

// The top frame's shows and hides, in order.
class MatchWaitTopFrame final : public UI::ITopFrameUI
{
public:
    // Nothing to record: the tests look at visibility changes alone.
    void Refresh() override {}
    // Keeps the whole sequence and not just the last value, so a doubled hide or show fails a
    // comparison.
    void SetShown(bool shown) override { shows.push_back(shown); }
    std::vector<bool> shows;
};

// A message with just this flag set asks the client for an answer and leaves the wait searching.
frontend::MatchmakeResponse MatchWaitLatencyCheck()
{
    frontend::MatchmakeResponse answer;
    answer.set_latencycheck(true);
    return answer;
}

// A room is promised but has no region or room id yet. The wait switches to joining on it without
// entering anything.
frontend::MatchmakeResponse MatchWaitReserved()
{
    frontend::MatchmakeResponse answer;
    answer.set_matchmakeid("mm-7");
    answer.set_mapcreatorid("Vantrel");
    answer.set_mapname("first-steps");
    return answer;
}

// The reservation completed with a region and a room id, which makes the room one that can be
// entered.
frontend::MatchmakeResponse MatchWaitActive()
{
    frontend::MatchmakeResponse answer = MatchWaitReserved();
    answer.set_region("EU");
    answer.set_roomid("room-7");
    return answer;
}

class MatchWaitScreen : public LobbyScreenFixture
{
protected:
    // The constructor's body runs after the members are built, so the registered address is that
    // of a finished object. It is in place before a lobby exists that could ask for the top frame.
    MatchWaitScreen() { UI::ITopFrameUI::SetInstance(&topFrame); }

    ~MatchWaitScreen() override
    {
        // Every wait of the screen ends with its close; the stream's end is seen before the fixture goes.
        if (Core::UIManager::HasInstance() && ScreenManager().IsOpenedUI<MatchMakingUI>())
        {
            // Closing cancels a search that is still running. Scripts that wait for the cancel
            // would otherwise keep their call open.
            ScreenManager().CloseUI<MatchMakingUI>();
        }
        // Goes through all calls, as a test may have started two searches. With no call at all the
        // condition holds at once.
        StepUntilTrue(
            [&]
            {
                for (const auto& call : server.Calls(kMatchmakeCall))
                {
                    if (!call.Finished())
                    {
                        return false;
                    }
                }
                return true;
            });
        Step(5);
        // Unregistered in the destructor's body, since topFrame is destroyed right after it and
        // the registered pointer would dangle.
        UI::ITopFrameUI::SetInstance(nullptr);
    }

    // The lobby with the process's launcher in the given lobby state and the wait screen's analytics and
    // room entry recorded.
    void EnterWaitLobby(LobbySessionState state)
    {
        // The launcher is made before the lobby is entered, so it already exists when the lobby's
        // screens are set up.
        launcher = &Platform::GameObject::Create("GameLauncher").AddComponent<Engine::GameLauncher>();
        Step();
        SyncAccount();
        EnterLobby();
        // Must come before OpenWait: the state at opening decides whether this player searches or
        // waits for a leader.
        launcher->SetLobbySessionState(state);
        screen = ScreenManager().GetUI<MatchMakingUI>();
        ASSERT_NE(screen, nullptr) << "the lobby's screen list holds the matchmaking screen";
        ASSERT_EQ(UI::IMatchMakingScreen::Instance(), screen) << "the screen is the session code's one";
        screen->SetAnalytics(analytics);
        // Replaces the real entry into a room with a record of it, so the tests see which rooms
        // were entered and how often without a match session being started.
        client->SetRoomEntry([this](const Engine::NetworkRoomInfo& room) { rooms.push_back(room); });
    }

    // As the play button opens it.
    void OpenWait()
    {
        // Goes through the interface and not through the screen pointer, so the registration
        // checked above is what the tests really use.
        UI::IMatchMakingScreen::Instance()->Open();
        Step();
    }

    bool WaitOpen() { return ScreenManager().IsOpenedUI<MatchMakingUI>(); }

    // Looks at the first call only and is false while there is none. With two searches it
    // therefore tells of the earlier one, whatever the second does.
    bool StreamEnded()
    {
        const auto calls = server.Calls(kMatchmakeCall);
        return !calls.empty() && calls.front().Finished();
    }

    // Names in the order they were sent, repeats included, so callers can count an event.
    std::vector<std::string> EventNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : analytics->Entries())
        {
            names.push_back(entry.name);
        }
        return names;
    }

    // Gives the time of the first matching event that carries wait_time as its one parameter. A
    // missing event, an extra parameter or another type all give nullopt, so callers check
    // has_value before reading it.
    std::optional<double> WaitTimeOf(const std::string& event) const
    {
        for (const auto& entry : analytics->Entries())
        {
            if (entry.name == event && entry.parameters.size() == 1 &&
                entry.parameters[0].name == "wait_time")
            {
                // get_if yields null when the variant holds another type, so a time sent as text
                // or as an integer counts as not sent.
                if (const double* value = std::get_if<double>(&entry.parameters[0].value))
                {
                    return *value;
                }
            }
        }
        return std::nullopt;
    }

    // The game configuration's tip amount (nullopt: absent).
    static void ConfigureTipAmount(const std::optional<std::string>& amount)
    {
        // Starts from the asset on disk at each call, so an amount set by an earlier call is not
        // carried along.
        auto tables = Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        // The content may bring its own amount. Removing it first makes nullopt really mean absent
        // and avoids two rows with one key.
        std::erase_if(tables->GameConfigData,
                      [](const auto& row) { return row->Key == MatchmakingTipUI::kTipAmountKey; });
        if (amount)
        {
            tables->GameConfigData.push_back(std::make_shared<const Engine::Data::GameConfigData>(
                Engine::Data::GameConfigData{MatchmakingTipUI::kTipAmountKey, *amount}));
        }
        // Writes into the process-wide tables. Anything that loads the content again, such as the
        // title on the way to the lobby, undoes the change, so call this after entering the lobby.
        Engine::Data::DataManager::Instance().ConvertToData(*tables);
    }

    // The tips are numbered from 1.
    static std::string TipText(int k)
    {
        return Engine::Data::LocalizationManager::Instance().Get(MatchmakingTipUI::TipKey(k));
    }

    MatchWaitTopFrame topFrame;
    // Shared with the screen, which writes the events that the tests then read here.
    std::shared_ptr<Platform::Services::RecordingAnalytics> analytics =
        std::make_shared<Platform::Services::RecordingAnalytics>();
    Engine::GameLauncher* launcher = nullptr;
    // Set once by EnterWaitLobby and not renewed when the lobby is loaded again. Code that runs
    // past a reload has to ask the screen manager instead.
    MatchMakingUI* screen = nullptr;
    // Filled by the room entry callback, so an empty list means that no room was entered.
    std::vector<Engine::NetworkRoomInfo> rooms;
};

// ---- who searches
// --------------------------------------------------------------------------------------------

struct MatchWaitOpenCase
{
    const char* name;
    LobbySessionState state;
    // Whether this player opens a Matchmake stream of its own.
    bool searches;
};

class MatchWaitOpening : public MatchWaitScreen, public ::testing::WithParamInterface<MatchWaitOpenCase>
{
};

// The views on opening are the same for the three roles; the difference lies in whether a call
// reaches the server.
TEST_P(MatchWaitOpening, OpensSearchingAndOnlyTheSoloPlayerOrTheLeaderAsksForAMatch)
{
    const MatchWaitOpenCase& c = GetParam();
    // Reads the one request and then holds the stream open, so the search neither succeeds nor
    // fails while the opening views are checked. The member's case leaves this script unused.
    server.Enqueue(kMatchmakeCall, CallScript().Read().WaitForCancel());
    EnterWaitLobby(c.state);
    OpenWait();

    EXPECT_TRUE(WaitOpen());
    EXPECT_TRUE(Screens().Shown(kWaitCancel));
    EXPECT_TRUE(Screens().Shown(kWaitSearching));
    EXPECT_FALSE(Screens().Shown(kWaitJoining));
    EXPECT_EQ(Screens().Text(kWaitTime), "00:00");
    EXPECT_FALSE(ScreenManager().IsEscapeLocked());
    EXPECT_EQ(topFrame.shows, std::vector<bool>{false}) << "the wait takes the whole view";

    if (c.searches)
    {
        // The call and its request arrive some frames after the opening. Waiting for the request
        // too makes sure there is one to parse below.
        ASSERT_TRUE(StepUntilTrue(
            [&]
            {
                const auto calls = server.Calls(kMatchmakeCall);
                return !calls.empty() && calls.front().RequestCount() == 1;
            }));
        const auto request = server.Calls(kMatchmakeCall).front().Request<frontend::MatchmakeRequest>();
        // A solo player asks for itself alone, so the list holds just its own uid. For the leader
        // only the arrival of the request is checked.
        if (c.state == LobbySessionState::None)
        {
            ASSERT_EQ(request.participants_size(), 1);
            EXPECT_EQ(request.participants(0).uid(), auth->Uid());
        }
    }
    else
    {
        // An absence cannot be awaited, so a wrongly sent call gets 300 ms to show up before the
        // list is checked.
        StepFor(std::chrono::milliseconds(300));
        EXPECT_TRUE(server.Calls(kMatchmakeCall).empty()) << "a party member waits for the leader";
    }

    // Closing ends the search: the stream is cancelled and the frame comes back.
    UI::IMatchMakingScreen::Instance()->Close();
    Step();
    EXPECT_FALSE(WaitOpen());
    // Exactly one hide and one show; a close that restored the frame twice would fail here.
    EXPECT_EQ(topFrame.shows, (std::vector<bool>{false, true}));
    if (c.searches)
    {
        ASSERT_TRUE(StepUntilTrue([&] { return StreamEnded(); }));
        // The server must see a cancel, not a normal end, since the script would otherwise go on
        // waiting.
        EXPECT_TRUE(server.Calls(kMatchmakeCall).front().Cancelled());
    }
}

// A leader in the lobby searches on behalf of its party, so it behaves like the solo player here.
INSTANTIATE_TEST_SUITE_P(
    ByLobbyState, MatchWaitOpening,
    ::testing::Values(MatchWaitOpenCase{"Solo", LobbySessionState::None, true},
                      MatchWaitOpenCase{"Leader", LobbySessionState::GroupLeaderInLobby, true},
                      MatchWaitOpenCase{"Member", LobbySessionState::GroupMemberInLobby, false}),
    [](const ::testing::TestParamInfo<MatchWaitOpenCase>& info) { return std::string(info.param.name); });

// ---- the stream
// ------------------------------------------------------------------------------------------------

TEST_F(MatchWaitScreen, LatencyChecksAreAnsweredAndAReservedRoomSwitchesToJoiningWithTheBackKeyLocked)
{
    // Each Read after a latency check blocks until the client has answered, so the reservation
    // cannot go out before both answers are in.
    server.Enqueue(kMatchmakeCall, CallScript()
                                       .Read()
                                       .Write(MatchWaitLatencyCheck())
                                       .Read()
                                       .Write(MatchWaitLatencyCheck())
                                       .Read()
                                       .Write(MatchWaitReserved())
                                       .WaitForCancel());
    EnterWaitLobby(LobbySessionState::None);
    OpenWait();

    // The locked back key marks the moment the reservation has been handled, so the views can be
    // checked right after it.
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsEscapeLocked(); }));
    // One opening request and two latency answers make three.
    EXPECT_EQ(server.Calls(kMatchmakeCall).front().RequestCount(), 3u) << "each latency check is answered";
    EXPECT_TRUE(WaitOpen());
    EXPECT_FALSE(Screens().Shown(kWaitCancel)) << "no cancel once a room is reserved";
    EXPECT_FALSE(Screens().Shown(kWaitSearching));
    EXPECT_TRUE(Screens().Shown(kWaitJoining));
    const std::optional<double> waited = WaitTimeOf("matchmade");
    // Asserted and not just expected, because the next line reads the value.
    ASSERT_TRUE(waited.has_value());
    EXPECT_GE(*waited, 0.0);
    EXPECT_TRUE(rooms.empty()) << "a reserved room is not entered";
    // Pressed while the lock is on; a wait that ignored the lock would close within the two
    // frames.
    Platform::InputSystem::Of(engine).TapKey(Platform::KeyCode::Escape);
    Step(2);
    EXPECT_TRUE(WaitOpen()) << "the back key does nothing while joining";

    // The launcher's failed join unlocks the back key and closes the wait.
    UI::LobbySessionEvent::Trigger(UI::LobbySessionEvent::E::JoinFailed);
    Step();
    EXPECT_FALSE(WaitOpen());
    EXPECT_FALSE(ScreenManager().IsEscapeLocked());
    // The script ends only on a cancel, so a finished stream shows that the failed join gave up
    // the search as well.
    ASSERT_TRUE(StepUntilTrue([&] { return StreamEnded(); }));
}

TEST_F(MatchWaitScreen, AnActiveRoomIsEnteredAndTheEndedStreamLeavesTheWaitJoining)
{
    // With no WaitForCancel at the end, the server finishes the stream normally after the second
    // message.
    server.Enqueue(kMatchmakeCall, CallScript().Read().Write(MatchWaitReserved()).Write(MatchWaitActive()));
    EnterWaitLobby(LobbySessionState::None);
    OpenWait();

    // The stream's end and the room's entry are separate happenings, so both are awaited before
    // anything is checked.
    ASSERT_TRUE(StepUntilTrue([&] { return StreamEnded() && !rooms.empty(); }));
    // Extra frames in which a second entry or a close caused by the ended stream would show.
    Step(3);
    // Two messages came but one entry is expected, since the reservation alone must not enter a
    // room.
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].RoomName.ToString(), "room-7");
    EXPECT_TRUE(WaitOpen()) << "the wait stays until the match session is ready";
    EXPECT_TRUE(ScreenManager().IsEscapeLocked());
    EXPECT_TRUE(Screens().Shown(kWaitJoining));
}

TEST_F(MatchWaitScreen, AFailedSearchShowsTheFindMatchErrorAndClosesTheWait)
{
    // Fails after the request has been read, so the error ends a running search and not the
    // attempt to connect.
    server.Enqueue(kMatchmakeCall,
                   CallScript().Read().Fail(grpc::StatusCode::UNAVAILABLE, "matchmaker gone"));
    EnterWaitLobby(LobbySessionState::None);
    OpenWait();

    ASSERT_TRUE(StepUntilTrue([&] { return !WaitOpen(); }));
    // The wait's close was awaited above; the notice gets two more frames to appear.
    Step(2);
    EXPECT_EQ(Screens().Text(kWaitNotice), Engine::Data::LocalizationKeyExtension::Get(
                                               Engine::Data::LocalizationKey::ERROR_MSG_FIND_MATCH));
    EXPECT_TRUE(LoggedAt(Platform::LogType::Error, "MatchmakeInTask was faulted with an error: "));
    // A failed search never got as far as a reservation, so the back key must be free for the
    // lobby.
    EXPECT_FALSE(ScreenManager().IsEscapeLocked());
    EXPECT_EQ(topFrame.shows, (std::vector<bool>{false, true}));
}

TEST_F(MatchWaitScreen, ASoloCancelSendsItsWaitTimeThenClosesOnlyTheWait)
{
    server.Enqueue(kMatchmakeCall, CallScript().Read().WaitForCancel());
    EnterWaitLobby(LobbySessionState::None);
    OpenWait();
    // The call is awaited first so that the cancel ends a search the server already knows of.
    ASSERT_TRUE(StepUntilTrue([&] { return !server.Calls(kMatchmakeCall).empty(); }));
    StepSeconds(2.0f);

    Screens().Click(kWaitCancel);
    Step();
    EXPECT_FALSE(WaitOpen());
    const std::optional<double> waited = WaitTimeOf("cancel_matchmake");
    ASSERT_TRUE(waited.has_value());
    // The wait began before the two stepped seconds, with the frames needed for the call to
    // arrive, so the time sent is at least 2.0 and has no exact value.
    EXPECT_GE(*waited, 2.0);
    ASSERT_TRUE(StepUntilTrue([&] { return StreamEnded(); }));
    // Checked on the server's side too: closing the screen must also end the stream behind it.
    EXPECT_TRUE(server.Calls(kMatchmakeCall).front().Cancelled());
    EXPECT_FALSE(Screens().Shown(kWaitNotice)) << "a cancel is no failure";
}

TEST_F(MatchWaitScreen, ASearchEndingAfterTheWaitWasOpenedAgainLeavesTheNewWaitOpen)
{
    // One script per search. Queued scripts serve one call each, so the second opening needs its
    // own.
    server.Enqueue(kMatchmakeCall, CallScript().Read().WaitForCancel());
    server.Enqueue(kMatchmakeCall, CallScript().Read().WaitForCancel());
    EnterWaitLobby(LobbySessionState::None);
    OpenWait();
    ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kMatchmakeCall).size() == 1; }));

    // Cancel and play again at once: the first search ends while the second runs.
    Screens().Click(kWaitCancel);
    // No frame is stepped between the click and this opening, so the end of the first search is
    // handled when the second wait is already up.
    UI::IMatchMakingScreen::Instance()->Open();
    // StreamEnded looks at the first call, which is the cancelled one.
    ASSERT_TRUE(StepUntilTrue([&] { return StreamEnded(); }));
    ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kMatchmakeCall).size() == 2; }));
    // Gives the late end of the first search time to do harm. If it acted on the screen without
    // telling the two openings apart, the new wait would close here.
    Step(10);
    EXPECT_TRUE(WaitOpen()) << "the first search's end does not close the second wait";
    EXPECT_TRUE(Screens().Shown(kWaitSearching));
}

// ---- the join wait
// ---------------------------------------------------------------------------------------------

struct MatchWaitJoinCase
{
    const char* name;
    // Seconds after the reservation at which the wait closes (the session is ready); negative: never.
    float closeAfter;
    // Whether the join wait is expected to run out, with its event, log line, notice and reload of
    // the lobby.
    bool timedOut;
};

class MatchWaitJoinWait : public MatchWaitScreen, public ::testing::WithParamInterface<MatchWaitJoinCase>
{
};

// A timeout must report once and reload the lobby, and a wait closed earlier must leave no timer
// that still fires.
TEST_P(MatchWaitJoinWait, AReservedRoomWithoutASessionAfterFifteenSecondsReturnsToTheLobby)
{
    const MatchWaitJoinCase& c = GetParam();
    // Holds the stream after the reservation, so the room never becomes active and only the join
    // wait can end the case.
    server.Enqueue(kMatchmakeCall, CallScript().Read().Write(MatchWaitReserved()).WaitForCancel());
    EnterWaitLobby(LobbySessionState::None);
    OpenWait();
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsEscapeLocked(); }));
    // Entering the lobby has already switched scenes, so a reload is seen as a rise over this
    // count.
    const int switchesBefore = services->finished;

    if (c.closeAfter >= 0.0f)
    {
        // Ten seconds are inside the join wait, so the close comes while the timer is still
        // running.
        StepSeconds(c.closeAfter);
        UI::IMatchMakingScreen::Instance()->Close();
    }
    const auto timeoutLogged = [&]
    { return LoggedAt(Platform::LogType::Error, "MatchmakeInTask failed due to dedicated timeout"); };
    // Until just past the join wait, stopping at the frame of its end.
    const int frames = static_cast<int>(
        (MatchMakingUI::kJoinWaitSeconds + 1.0f - std::max(c.closeAfter, 0.0f)) / kFrameSeconds);
    // The limit is one second past the join wait, counted from the reservation. With the fifteen
    // seconds of the test's name that is 16 s of frames for -1, which max turns into 0, and 6 s
    // after the close at 10. Stopping at the log line keeps the old lobby up for the notice check.
    for (int frame = 0; frame < frames && !timeoutLogged(); ++frame)
    {
        Step();
    }
    const std::vector<std::string> events = EventNames();
    // Exactly one, so a timeout reported twice fails the case that expects it.
    const bool timeoutEvent = std::count(events.begin(), events.end(), "matchmake_dedi_timeout") == 1;
    EXPECT_EQ(timeoutEvent, c.timedOut);
    EXPECT_EQ(timeoutLogged(), c.timedOut);
    if (c.timedOut)
    {
        // The join error stands in the lobby that is left, while the lobby is loaded again.
        Step();
        // Read before the reload is awaited, because the loaded scene brings new screens.
        EXPECT_EQ(Screens().Text(kWaitNotice), Engine::Data::LocalizationKeyExtension::Get(
                                                   Engine::Data::LocalizationKey::ERROR_MSG_JOIN_MATCH));
        ASSERT_TRUE(StepUntilTrue([&] { return services->finished > switchesBefore; }))
            << "the lobby scene is loaded again";
        Step();
        // Both sides are asked for anew, since the fixture's pointer dates from the lobby that was
        // left.
        EXPECT_EQ(UI::IMatchMakingScreen::Instance(), ScreenManager().GetUI<MatchMakingUI>())
            << "the reloaded lobby's wait is the one the session code opens";
        // Two null pointers would also be equal, so the check above needs this one.
        EXPECT_NE(UI::IMatchMakingScreen::Instance(), nullptr);
    }
    else
    {
        // Frames in which a scene load started late would still be noticed.
        Step(30);
        EXPECT_EQ(services->finished, switchesBefore) << "no scene is loaded";
        EXPECT_FALSE(Screens().Shown(kWaitNotice));
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, MatchWaitJoinWait,
                         ::testing::Values(MatchWaitJoinCase{"NoSession", -1.0f, true},
                                           MatchWaitJoinCase{"ReadyAfterTenSeconds", 10.0f, false}),
                         [](const ::testing::TestParamInfo<MatchWaitJoinCase>& info)
                         { return std::string(info.param.name); });

// ---- the party's events
// ----------------------------------------------------------------------------------------

TEST_F(MatchWaitScreen, AMembersWaitFollowsTheLaunchersMatchedAndFailedEvents)
{
    // A member has no stream of its own, so the launcher's events are its one source of news about
    // the match.
    EnterWaitLobby(LobbySessionState::GroupMemberInLobby);
    OpenWait();

    UI::LobbySessionEvent::Trigger(UI::LobbySessionEvent::E::UpdateRoomInfo);
    Step();
    EXPECT_TRUE(Screens().Shown(kWaitSearching)) << "other events are ignored";

    // Has the same effect for a member as a reservation on the stream has for the searching
    // player: joining view, no cancel, locked back key.
    UI::LobbySessionEvent::Trigger(UI::LobbySessionEvent::E::GameMatched);
    Step();
    EXPECT_TRUE(WaitOpen());
    EXPECT_TRUE(Screens().Shown(kWaitJoining));
    EXPECT_FALSE(Screens().Shown(kWaitCancel));
    EXPECT_TRUE(ScreenManager().IsEscapeLocked());

    UI::LobbySessionEvent::Trigger(UI::LobbySessionEvent::E::JoinFailed);
    Step();
    EXPECT_FALSE(WaitOpen());
    // The lock must go with the wait, or the back key would stay dead in the lobby.
    EXPECT_FALSE(ScreenManager().IsEscapeLocked());

    // A hidden screen no longer hears the events.
    UI::LobbySessionEvent::Trigger(UI::LobbySessionEvent::E::GameMatched);
    Step();
    // GameMatched locks the back key on an open wait, so an unlocked key shows that the closed
    // screen did not react.
    EXPECT_FALSE(ScreenManager().IsEscapeLocked());
    EXPECT_TRUE(server.Calls(kMatchmakeCall).empty());
}

// ---- the clock
// ------------------------------------------------------------------------------------------------

TEST(MatchWaitElapsedText, WritesWholeMinutesAndSecondsOfTheWait)
{
    // Fractions are cut and not rounded, so 59.9 stays at 00:59. Minutes do not roll over into
    // hours and may take three digits: 6125 s is 102 minutes and 5 seconds. A negative time reads
    // as zero.
    const std::vector<std::pair<float, std::string>> cases = {
        {0.0f, "00:00"},  {0.99f, "00:00"},   {59.0f, "00:59"},    {59.9f, "00:59"},    {60.0f, "01:00"},
        {65.0f, "01:05"}, {5999.5f, "99:59"}, {6000.0f, "100:00"}, {6125.0f, "102:05"}, {-3.0f, "00:00"},
    };
    for (const auto& [seconds, text] : cases)
    {
        EXPECT_EQ(MatchMakingUI::ElapsedText(seconds), text) << seconds << " s";
    }
}

TEST_F(MatchWaitScreen, TheElapsedTimeFollowsTheGameClockOnceASecond)
{
    // A member's wait is used because it runs without a stream that could end it during the long
    // stepping.
    EnterWaitLobby(LobbySessionState::GroupMemberInLobby);
    OpenWait();
    // Times since the opening, not steps. At 66.0 s the text still reads 01:05, as it is rewritten
    // once a second and not in each frame.
    const std::vector<std::pair<float, std::string>> marks = {
        {0.5f, "00:00"}, {59.5f, "00:59"}, {66.0f, "01:05"}};
    float stepped = 0.0f;
    for (const auto& [at, text] : marks)
    {
        // Steps just the difference to the last mark: 0.5, then 59.0, then 6.5 seconds.
        StepSeconds(at - stepped);
        stepped = at;
        EXPECT_EQ(Screens().Text(kWaitTime), text) << "after " << at << " s";
    }
    // A second opening starts from zero again.
    UI::IMatchMakingScreen::Instance()->Close();
    Step();
    OpenWait();
    // Read before any time passes, so an old text left over from the first wait would show.
    EXPECT_EQ(Screens().Text(kWaitTime), "00:00");
    StepSeconds(1.5f);
    EXPECT_EQ(Screens().Text(kWaitTime), "00:01");
}

// ---- the tips
// --------------------------------------------------------------------------------------------------

TEST(MatchWaitTipKeys, TheAmountAndTheKeysOfTheTips)
{
    // Spaces around the number are accepted, but a trailing letter spoils the whole value, so "5x"
    // gives 0 and not 5. A negative number is returned as it is; it is the drawing of a tip that
    // has to cope with it.
    const std::vector<std::pair<std::optional<std::string>, int>> amounts = {
        {std::nullopt, 0}, {"0", 0}, {"abc", 0}, {"", 0}, {"12", 12}, {" 7 ", 7}, {"5x", 0}, {"-3", -3},
    };
    for (const auto& [configured, amount] : amounts)
    {
        EXPECT_EQ(MatchmakingTipUI::TipAmount(configured), amount) << configured.value_or("(absent)");
    }
    // The number is padded with zeros to three digits, and a longer one is kept whole.
    EXPECT_EQ(MatchmakingTipUI::TipKey(1), "match_making_random_tips_001");
    EXPECT_EQ(MatchmakingTipUI::TipKey(7), "match_making_random_tips_007");
    EXPECT_EQ(MatchmakingTipUI::TipKey(12), "match_making_random_tips_012");
    EXPECT_EQ(MatchmakingTipUI::TipKey(1234), "match_making_random_tips_1234");
}

// Needs no lobby, since the draw is static and reads the tables and the localization.
TEST_F(MatchWaitScreen, TipsAreDrawnFromEveryConfiguredTipAndFromTheFirstOneWithoutAnAmount)
{
    // The second value is how many tips can turn up. Absent, zero, unreadable and negative amounts
    // all leave tip 1 as the only one.
    const std::vector<std::pair<std::optional<std::string>, int>> cases = {
        {std::nullopt, 1}, {"0", 1}, {"many", 1}, {"-2", 1}, {"5", 5},
    };
    for (const auto& [configured, amount] : cases)
    {
        ConfigureTipAmount(configured);
        std::set<std::string> drawn;
        // Enough draws to see each tip. If five tips are drawn evenly, the chance that a given one
        // is missed 400 times is 0.8 to the power of 400, below 1 in 10 to the 38th.
        for (int draw = 0; draw < 400; ++draw)
        {
            drawn.insert(MatchmakingTipUI::GetRandomTip());
        }
        std::set<std::string> expected;
        for (int k = 1; k <= amount; ++k)
        {
            // An empty text would mean that the content lacks the tip, and the comparison below
            // would then say little about the draw.
            ASSERT_FALSE(TipText(k).empty()) << "the content has tip " << k;
            expected.insert(TipText(k));
        }
        // Comparing the sets catches both errors: a tip that is left out and one drawn from beyond
        // the amount.
        EXPECT_EQ(drawn, expected) << configured.value_or("(absent)");
    }
}

TEST_F(MatchWaitScreen, TheTipChangesOnItsDelayAndTheTipPicturesFollowTheirOrderFromARandomStart)
{
    EnterWaitLobby(LobbySessionState::GroupMemberInLobby);
    // After the title's download, which loads the tables again.
    ConfigureTipAmount(std::string("1"));
    // With an amount of 1 each draw gives tip 1, which makes the random text predictable.
    OpenWait();
    EXPECT_EQ(Screens().Text(kWaitTip), TipText(1));

    const auto* pictures = Screens().Find(kWaitTipPicture).GetComponent<UI::Lobby::MatchmakingTipBgUI>();
    ASSERT_NE(pictures, nullptr);
    const std::vector<std::string>& names = pictures->TipSprites();
    // With a single picture a change could not be seen.
    ASSERT_GE(names.size(), 2u);
    // Finds the shown sprite's place in the list, or -1 if it is not in it.
    const auto indexShown = [&]
    {
        const std::string shown = Screens().SpriteName(kWaitTipPicture);
        const auto at = std::find(names.begin(), names.end(), shown);
        return at == names.end() ? -1 : static_cast<int>(at - names.begin());
    };
    // The start is random, so later checks count from this index and not from 0.
    const int first = indexShown();
    ASSERT_GE(first, 0) << "a picture of the list is shown";
    const int count = static_cast<int>(names.size());

    // The checks fit a delay of three seconds: at 1.5 s the first picture is still up, and at 3.5
    // s it has changed once.
    StepSeconds(1.5f);
    EXPECT_EQ(indexShown(), first) << "a picture stays for its delay";
    StepSeconds(2.0f);
    EXPECT_EQ(indexShown(), (first + 1) % count);
    // A tap shows the next one at once and starts the delay again.
    Screens().Click(kWaitTipPicture);
    EXPECT_EQ(indexShown(), (first + 2) % count);
    // Two seconds after the tap, still inside the new delay.
    StepSeconds(2.0f);
    EXPECT_EQ(indexShown(), (first + 2) % count);
    // The checks now fall 5, 8, 11 and so on seconds after the tap, with one change between
    // neighbours. Going to count + 1 passes the end of the list: with four pictures and a start at
    // 2, the pictures run 3, 0, 1, 2, 3.
    for (int turn = 3; turn <= count + 1; ++turn)
    {
        StepSeconds(3.0f);
        EXPECT_EQ(indexShown(), (first + turn) % count) << "wrapping around";
    }

    // The text tip is written at once on a tap and again after its delay (blanked here to see the writes).
    auto& tipText = Screens().Get<Platform::Text>(kWaitTip);
    // The next tip has the same text as the last, so without blanking it a new write could not be
    // told from none.
    tipText.SetText("");
    Screens().Click(kWaitTip);
    EXPECT_EQ(Screens().Text(kWaitTip), TipText(1)) << "a tap shows the next tip at once";
    tipText.SetText("");
    // Two seconds after the tap the text is still blank, and at 3.5 s the delayed write has come.
    StepSeconds(2.0f);
    EXPECT_EQ(Screens().Text(kWaitTip), "") << "a tip stays for its delay";
    StepSeconds(1.5f);
    EXPECT_EQ(Screens().Text(kWaitTip), TipText(1)) << "the next tip after three seconds";
}

} // namespace
} // namespace Vantrel::Testing
