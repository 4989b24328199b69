// A party member's wait for the match its leader searches: the member joined to another runner's party
// session on the loopback network, the wait's stream over gRPC to the scripted server on 127.0.0.1, whose
// messages say the match is reserved (no room yet) or active (its room).
#include "tests/support/ui/PartySessionFixture.h"

#include "definition/group.pb.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/net/NetworkRunner.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "session/launcher/GameLauncher.h"
#include "ui/lobby/GroupRunnerManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::Lobby::GroupRunnerManager;
using WaitE = UI::LobbySessionEvent::E;

constexpr const char* kMemberWaitCall = "/frontend.Group/WaitForGroupMatchmake";

class MatchedLog final : public Platform::EventListener<UI::LobbySessionEvent>
{
public:
    MatchedLog() { Platform::EventBus::Register<UI::LobbySessionEvent>(*this); }
    ~MatchedLog() override { Platform::EventBus::Unregister<UI::LobbySessionEvent>(*this); }
    void OnEvent(const UI::LobbySessionEvent& e) override
    {
        if (e.EventType == WaitE::GameMatched)
        {
            ++matched;
        }
    }
    int matched = 0;
};

frontend::WaitForGroupMatchmakeResponse WaitMessage(const std::string& room)
{
    frontend::WaitForGroupMatchmakeResponse message;
    frontend::MatchmakeResponse& match = *message.mutable_response();
    match.set_matchmakeid("mm-wait");
    match.set_mapcreatorid("Vantrel");
    match.set_mapname("first-steps");
    match.set_region("eu");
    match.set_roomid(room);
    return message;
}

enum class WaitEnd
{
    Open,    // the server keeps the stream open
    Dropped, // the stream breaks off
};

struct MemberWaitCase
{
    const char* name;
    bool reserved;          // a reserved message first
    const char* activeRoom; // then an active message with this room ("": none)
    WaitEnd end;
    int matched;             // GameMatched raised
    const char* enteredRoom; // the room handed to the launcher ("": none)
};

class MemberWait : public PartySessionFixture, public ::testing::WithParamInterface<MemberWaitCase>
{
protected:
    void SetUp() override
    {
        EnterLobby();
        SetUpPartySession(17);
        server.SetDefault("/frontend.Group/RespondInvite",
                          CallScript().Answer(frontend::RespondInviteResponse{}));
        server.SetDefault("/frontend.Group/ListInvites",
                          CallScript().Answer(frontend::ListInvitesResponse{}));
        client->SetRoomEntry([this](const Engine::NetworkRoomInfo& room) { entered.push_back(room); });
    }
    void TearDown() override
    {
        client->SetRoomEntry({});
        TearDownPartySession();
    }

    std::vector<Engine::NetworkRoomInfo> entered;
    MatchedLog log;
};

TEST_P(MemberWait, TheMembersWaitFollowsTheStreamsMessagesAndKeepsThePartyWhenTheStreamDrops)
{
    const MemberWaitCase& c = GetParam();
    CallScript script;
    script.Read();
    if (c.reserved)
    {
        script.Write(WaitMessage(""));
    }
    if (*c.activeRoom != '\0')
    {
        script.Write(WaitMessage(c.activeRoom));
    }
    if (c.end == WaitEnd::Dropped)
    {
        script.Fail(grpc::StatusCode::UNAVAILABLE, "the stream broke off");
    }
    else
    {
        script.ReadAll();
    }
    server.SetDefault(kMemberWaitCall, script);

    StartPartyHost("PARTYW");
    GroupRunnerManager& party = GroupRunnerManager::Instance();
    Platform::Task<void> accepted = party.RespondInviteGroup("PARTYW", true);
    ASSERT_TRUE(StepUntilTrue([&] { return accepted.IsCompleted(); }));
    ASSERT_EQ(launcher->LobbySessionState(), Engine::LobbySessionState::GroupMemberInLobby);
    ASSERT_TRUE(StepUntilTrue([&] { return !server.Calls(kMemberWaitCall).empty(); }));

    if (c.end == WaitEnd::Dropped || *c.activeRoom != '\0')
    {
        ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kMemberWaitCall).front().Finished(); }))
            << "the wait's stream ends";
    }
    // The server's end can come before the client has read what was written ahead of it: the client takes
    // its messages in its own frames.
    ASSERT_TRUE(StepUntilTrue([&] { return log.matched == c.matched; }));
    if (*c.enteredRoom != '\0')
    {
        ASSERT_TRUE(StepUntilTrue([&] { return !entered.empty(); }));
    }
    Step(3);
    EXPECT_EQ(log.matched, c.matched);
    if (*c.enteredRoom == '\0')
    {
        EXPECT_TRUE(entered.empty());
    }
    else
    {
        ASSERT_EQ(entered.size(), 1u);
        EXPECT_EQ(entered[0].RoomName.ToString(), c.enteredRoom);
        EXPECT_EQ(entered[0].MapName.ToString(), "first-steps");
    }
    EXPECT_EQ(server.Calls(kMemberWaitCall).size(), 1u) << "one wait, never restarted by the member";
    EXPECT_TRUE(party.GroupEnable()) << "the member stays in the party";
    EXPECT_EQ(party.GroupName(), "PARTYW");
    ASSERT_NE(SessionRunner(), nullptr);
    EXPECT_TRUE(SessionRunner()->IsRunning()) << "and in its lobby session";
}

INSTANTIATE_TEST_SUITE_P(
    ByMessages, MemberWait,
    ::testing::Values(MemberWaitCase{"ReservedThenActive", true, "ROOM7", WaitEnd::Open, 1, "ROOM7"},
                      MemberWaitCase{"ActiveAtOnce", false, "ROOM8", WaitEnd::Open, 0, "ROOM8"},
                      MemberWaitCase{"ReservedOnly", true, "", WaitEnd::Open, 1, ""},
                      MemberWaitCase{"ReservedThenDropped", true, "", WaitEnd::Dropped, 1, ""},
                      MemberWaitCase{"DroppedAtOnce", false, "", WaitEnd::Dropped, 0, ""}),
    [](const ::testing::TestParamInfo<MemberWaitCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Testing
