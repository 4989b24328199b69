// The party manager on a real party session: the game launcher and its session launcher on the loopback
// network, the backend calls over gRPC to the scripted server on 127.0.0.1.
#include "tests/support/ui/PartySessionFixture.h"

#include "match/core/session/players/PlayerManager.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/RectTransform.h"
#include "session/game/GameManager.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/SessionLauncher.h"
#include "ui/lobby/GroupRunnerLocation.h"
#include "ui/lobby/GroupRunnerManager.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::Lobby::GroupRunnerManager;
using SessionE = UI::LobbySessionEvent::E;

// Method paths of the backend's group service. The tests use them to script answers and to count
// how often the manager called.
constexpr const char* kSessionCreateCall = "/frontend.Group/CreateGroup";
constexpr const char* kSessionInviteCall = "/frontend.Group/Invite";
constexpr const char* kSessionLeaveCall = "/frontend.Group/LeaveGroup";
constexpr const char* kSessionRespondCall = "/frontend.Group/RespondInvite";
constexpr const char* kSessionInvitesCall = "/frontend.Group/ListInvites";
constexpr const char* kSessionWaitCall = "/frontend.Group/WaitForGroupMatchmake";

// Records the session events sent over the event bus in the order they arrive, so a test can see
// what the manager asked of the launcher and what came back.
class PartyCommandLog final : public Platform::EventListener<UI::LobbySessionEvent>
{
public:
    // The bus is given a reference to this object, so it must stay at one address while
    // registered, and the destructor has to take it off again.
    PartyCommandLog() { Platform::EventBus::Register<UI::LobbySessionEvent>(*this); }
    ~PartyCommandLog() override { Platform::EventBus::Unregister<UI::LobbySessionEvent>(*this); }
    void OnEvent(const UI::LobbySessionEvent& e) override
    {
        seen.push_back(e.EventType);
        // Rooms are kept just for the two commands that ask for a session. The size of rooms is
        // therefore the number of attempts to make or join a party.
        if (e.EventType == SessionE::TryMakeGroup || e.EventType == SessionE::TryJoinGroup)
        {
            rooms.push_back(e.RoomInfo);
        }
    }
    std::vector<SessionE> seen;
    std::vector<Engine::NetworkRoomInfo> rooms;
};

// The party session is set up on top of an entered lobby, so the manager's commands reach a real
// launcher.
class PartySessionTest : public PartySessionFixture
{
protected:
    void SetUp() override
    {
        EnterLobby();
        SetUpPartySession(11);
    }

    void TearDown() override { TearDownPartySession(); }

    // Being a member, the log listens from before SetUp until after TearDown. A single entry in
    // rooms thus also means that entering the lobby asked for no party.
    PartyCommandLog commands;
};

TEST_F(PartySessionTest, InvitingOutsideAPartyLeadsANewPartySessionUnderAFiveLetterNameThenInvites)
{
    GroupRunnerManager& party = GroupRunnerManager::Instance();
    // The task needs frames to get through the session start and the backend calls, so it is kept
    // and stepped to its end.
    Platform::Task<bool> invite = party.InviteGroup("Ann#1");
    ASSERT_TRUE(StepUntilTrue([&] { return invite.IsCompleted(); }));
    // Checked before the result is read, so that an exception in the task is reported as a fault
    // and not as a wrong answer.
    ASSERT_FALSE(invite.IsFaulted());
    EXPECT_TRUE(invite.GetResult());

    const std::string name = party.GroupName();
    ASSERT_EQ(name.size(), 5u);
    // Rejects lower case letters alone; a digit would pass. The cast is needed because islower is
    // undefined for a negative char.
    for (const char c : name)
    {
        EXPECT_FALSE(std::islower(static_cast<unsigned char>(c))) << name;
    }
    EXPECT_TRUE(party.GroupEnable());
    EXPECT_EQ(launcher->LobbySessionState(), Engine::LobbySessionState::GroupLeaderInLobby);
    ASSERT_NE(SessionRunner(), nullptr);
    EXPECT_TRUE(SessionRunner()->IsRunning()) << "the party's lobby session runs";
    EXPECT_EQ(launcher->NetworkGameMode(), Platform::Net::GameMode::Host);
    // One attempt, and its room carries the same name the manager reports and the leader state.
    ASSERT_EQ(commands.rooms.size(), 1u);
    EXPECT_EQ(commands.rooms[0].RoomName.ToString(), name);
    EXPECT_EQ(commands.rooms[0].LobbySessionState, Engine::LobbySessionState::GroupLeaderInLobby);
    // Looked for anywhere in the log, because other session events may come before or after it.
    EXPECT_NE(std::find(commands.seen.begin(), commands.seen.end(), SessionE::MakeGroupSucceeded),
              commands.seen.end());

    const auto created = server.Calls(kSessionCreateCall);
    ASSERT_EQ(created.size(), 1u);
    // The local session, the backend's party and the invite have to share one name, or an invited
    // player would be sent to a room that does not exist.
    EXPECT_EQ(created[0].Request<frontend::CreateGroupRequest>().roomid(), name);
    const auto invites = server.Calls(kSessionInviteCall);
    ASSERT_EQ(invites.size(), 1u);
    EXPECT_EQ(invites[0].Request<frontend::InviteRequest>().roomid(), name);
    EXPECT_EQ(invites[0].Request<frontend::InviteRequest>().runnertag(), "Ann#1");

    // A second invite goes out at once under the same party.
    Platform::Task<bool> again = party.InviteGroup("Bob#2");
    ASSERT_TRUE(StepUntilTrue([&] { return again.IsCompleted(); }));
    EXPECT_TRUE(again.GetResult());
    // Still one create call: the second invite reuses the party and does not lead a new one.
    EXPECT_EQ(server.Calls(kSessionCreateCall).size(), 1u);
    ASSERT_EQ(server.Calls(kSessionInviteCall).size(), 2u);
    EXPECT_EQ(server.Calls(kSessionInviteCall)[1].Request<frontend::InviteRequest>().roomid(), name);

    // Entering while in the party is refused at once.
    Platform::Task<bool> entered = party.EnterGroup(true, "");
    // No frame is stepped before this check, so the refusal must come back in a task that is
    // already complete.
    ASSERT_TRUE(entered.IsCompleted());
    EXPECT_FALSE(entered.GetResult());
}

TEST_F(PartySessionTest, AMemberWhosePartySessionCannotStartIsResetAndTheBackendTold)
{
    GroupRunnerManager& party = GroupRunnerManager::Instance();
    // Nobody hosts a session under this name, so the join cannot succeed. The failure is expected
    // as a false result, not as a faulted task.
    Platform::Task<bool> entered = party.EnterGroup(false, "NOHOST");
    ASSERT_TRUE(StepUntilTrue([&] { return entered.IsCompleted(); }));
    ASSERT_FALSE(entered.IsFaulted());
    EXPECT_FALSE(entered.GetResult());
    EXPECT_FALSE(party.GroupEnable());
    EXPECT_EQ(party.GroupName(), "");
    EXPECT_EQ(launcher->LobbySessionState(), Engine::LobbySessionState::None);
    // The leave call may reach the server after the task has ended, so it is waited for
    // separately.
    ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kSessionLeaveCall).size() == 1u; }))
        << "the reset leaves the party on the backend";
    // A single attempt, made as a member: the failed join is neither repeated nor turned into a
    // party of the player's own.
    ASSERT_EQ(commands.rooms.size(), 1u);
    EXPECT_EQ(commands.rooms[0].LobbySessionState, Engine::LobbySessionState::GroupMemberInLobby);
}

TEST_F(PartySessionTest, AMemberJoinsThePartyItAcceptsAndKeepsWaitingForItsMatchWhileInviting)
{
    // The host has to run before the invite is accepted, or the join would end like the one
    // without a host.
    StartPartyHost("PARTYX");
    server.SetDefault(kSessionRespondCall, CallScript().Answer(frontend::RespondInviteResponse{}));
    server.SetDefault(kSessionInvitesCall, CallScript().Answer(frontend::ListInvitesResponse{}));
    // The script sets no answer, so the wait for a match stays open and GroupWaiting can be
    // checked before and after the invite.
    server.SetDefault(kSessionWaitCall, CallScript().ReadAll());
    GroupRunnerManager& party = GroupRunnerManager::Instance();

    Platform::Task<void> accepted = party.RespondInviteGroup("PARTYX", true);
    ASSERT_TRUE(StepUntilTrue([&] { return accepted.IsCompleted(); }));
    EXPECT_TRUE(party.GroupEnable());
    EXPECT_EQ(party.GroupName(), "PARTYX");
    EXPECT_EQ(launcher->LobbySessionState(), Engine::LobbySessionState::GroupMemberInLobby);
    ASSERT_NE(SessionRunner(), nullptr);
    EXPECT_TRUE(SessionRunner()->IsRunning()) << "joined the party's lobby session";
    EXPECT_NE(std::find(commands.seen.begin(), commands.seen.end(), SessionE::JoinGroupSucceeded),
              commands.seen.end());
    const auto answers = server.Calls(kSessionRespondCall);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Request<frontend::RespondInviteRequest>().roomid(), "PARTYX");
    EXPECT_TRUE(answers[0].Request<frontend::RespondInviteRequest>().accept());
    EXPECT_TRUE(server.Calls(kSessionCreateCall).empty()) << "a member makes no party";
    // The wait begins after the join, so its call is awaited before its state is read.
    ASSERT_TRUE(StepUntilTrue([&] { return !server.Calls(kSessionWaitCall).empty(); }));
    ASSERT_TRUE(party.GroupWaiting());

    Platform::Task<bool> invite = party.InviteGroup("Cid#3");
    ASSERT_TRUE(StepUntilTrue([&] { return invite.IsCompleted(); }));
    EXPECT_TRUE(invite.GetResult());
    ASSERT_EQ(server.Calls(kSessionInviteCall).size(), 1u);
    // The invite goes out under the party the member joined, where a player outside a party would
    // first have had one created.
    EXPECT_EQ(server.Calls(kSessionInviteCall)[0].Request<frontend::InviteRequest>().roomid(), "PARTYX");
    EXPECT_TRUE(party.GroupWaiting()) << "inviting keeps the wait for the party's match";
    EXPECT_TRUE(SessionRunner()->IsRunning()) << "and the party's session";
}

TEST_F(PartySessionTest, ThePartyMarkerStandsAtTheAnchorOfThePlayerCountAndHidesInAnOwnLobby)
{
    std::vector<Platform::RectTransform*> anchors;
    // Four anchors at x = 100, 200, 300 and 400, indexed by player count from 0 to 3, so the
    // marker's x tells which count was used.
    for (int count = 0; count < 4; ++count)
    {
        // The cast to a reference throws if the object was not created with a RectTransform.
        auto& anchor = dynamic_cast<Platform::RectTransform&>(
            Platform::GameObject::CreateWith<Platform::RectTransform>("Anchor" + std::to_string(count))
                .Transform());
        anchor.SetAnchoredPosition(Platform::Vector2(100.0f * static_cast<float>(count + 1), 0.0f));
        anchors.push_back(&anchor);
    }
    auto& marker = dynamic_cast<Platform::RectTransform&>(
        Platform::GameObject::CreateWith<Platform::RectTransform>("Marker").Transform());
    // A place that matches none of the anchors, so a return to it cannot be confused with standing
    // at one.
    marker.SetAnchoredPosition(Platform::Vector2(-5.0f, -5.0f));
    Platform::GameObject& holder = Platform::GameObject::Create("PartyMarker");
    // Kept inactive until the anchors are set, so the component does not become active without its
    // anchors and marker.
    holder.SetActive(false);
    auto& location = holder.AddComponent<UI::Lobby::GroupRunnerLocation>();
    location.SetAnchors(anchors, &marker);
    holder.SetActive(true);
    const auto at = [&] { return marker.AnchoredPosition().x; };

    UI::LobbySessionEvent::Trigger(SessionE::UpdateRoomInfo);
    EXPECT_TRUE(marker.gameObject().ActiveSelf());
    EXPECT_EQ(at(), 100.0f) << "no players: the first anchor";

    Platform::Task<bool> entered = GroupRunnerManager::Instance().EnterGroup(true, "");
    ASSERT_TRUE(StepUntilTrue([&] { return entered.IsCompleted(); }));
    ASSERT_TRUE(entered.GetResult());
    // Read from the player manager and not assumed to be one. With one player the expected x is
    // 100 * (1 + 1) = 200, the second anchor.
    const int players = static_cast<int>(Engine::PlayerManager::TotalPlayers().size());
    ASSERT_GE(players, 1) << "the leader's own player";
    UI::LobbySessionEvent::Trigger(SessionE::UpdateRoomInfo);
    EXPECT_TRUE(marker.gameObject().ActiveSelf());
    EXPECT_EQ(at(), 100.0f * static_cast<float>(players + 1)) << "in the party lobby: by the player count";

    // The state is set by hand while the party session goes on running, which tests the marker's
    // choice by state alone.
    launcher->SetLobbySessionState(Engine::LobbySessionState::HostInLobby);
    UI::LobbySessionEvent::Trigger(SessionE::UpdateRoomInfo);
    EXPECT_FALSE(marker.gameObject().ActiveSelf()) << "hidden in a lobby of the player's own";
    UI::LobbySessionEvent::Trigger(SessionE::ExitRoom);
    EXPECT_TRUE(marker.gameObject().ActiveSelf());
    EXPECT_EQ(marker.AnchoredPosition(), Platform::Vector2(-5.0f, -5.0f)) << "back at its first place";
    // Puts the state back to that of the session still running, so that the teardown starts from a
    // matching pair.
    launcher->SetLobbySessionState(Engine::LobbySessionState::GroupLeaderInLobby);
}

} // namespace
} // namespace Vantrel::Testing
