/*
 * Checks the rules of parties: who may create, invite, answer, kick and leave, and which gRPC
 * status refuses the rest. The fixture tests call PartyRegistry directly, with accounts signed in
 * beforehand and a clock they can move. The last test sends the same kinds of call through a stub
 * to the harness's server, where the caller is named by the client context instead of by an
 * argument. Players are addressed by user id when they act and by runner tag when they are invited
 * or kicked.
 */
#include "definition/group.grpc.pb.h"
#include "tests/support/localservices/LocalServicesHarness.h"
#include "tools/localservices/PartyRegistry.h"

#include <gtest/gtest.h>

namespace Vantrel::Testing::LocalServices
{
namespace
{

using Vantrel::LocalServices::AccountStore;
using Vantrel::LocalServices::PartyRegistry;

// Four signed-in players over the default scenario, their parties on a clock the test moves.
class PartyRegistryFixture : public ::testing::Test
{
protected:
    // Signs in the ids made from 70 to 74. _ids and _tags are filled in step, so the same index
    // names one player in both. The fifth player is there to be turned away from a full party of
    // four.
    PartyRegistryFixture()
    {
        for (int i = 0; i < 5; ++i)
        {
            _ids.push_back(GuestUserId(70 + i));
            _tags.push_back(_accounts.SignIn(_ids.back()).userdata().runnertag());
        }
    }

    // ListInvites fills two lists. The fresh one is dropped here, since these tests ask only
    // whether an invitation is still open.
    std::vector<commons::GroupInvite> Waiting(const std::string& userId)
    {
        std::vector<commons::GroupInvite> invites;
        std::vector<commons::GroupInvite> fresh;
        _parties.ListInvites(userId, invites, fresh);
        return invites;
    }

    // Members are built in the order of declaration: the scenario and the time must stand before
    // the accounts that use them, and the accounts before the parties.
    Vantrel::LocalServices::Scenario _scenario = DefaultScenario();
    std::chrono::system_clock::time_point _now =
        std::chrono::system_clock::time_point(std::chrono::hours(500000));
    AccountStore _accounts{_scenario, [this] { return _now; }};
    PartyRegistry _parties{_accounts, [this] { return _now; }};
    std::vector<std::string> _ids;
    std::vector<std::string> _tags;
};

TEST_F(PartyRegistryFixture, AnAcceptedInvitationJoinsThePartyAndLeavesTheOldOne)
{
    ASSERT_TRUE(_parties.Create(_ids[0], "room-a").ok());
    // Player 1 leads a party of his own, so accepting the invitation has to take him out of room-b
    // as well.
    ASSERT_TRUE(_parties.Create(_ids[1], "room-b").ok());
    ASSERT_TRUE(_parties.Invite(_ids[0], "room-a", _tags[1]).ok());
    const auto invites = Waiting(_ids[1]);
    ASSERT_EQ(invites.size(), 1u);
    EXPECT_EQ(invites[0].fromrunnertag(), _tags[0]);
    EXPECT_EQ(invites[0].roomid(), "room-a");
    ASSERT_TRUE(_parties.Respond(_ids[1], "room-a", true).ok());
    // Members come in the order of joining, the creator first.
    EXPECT_EQ(_parties.Members("room-a"), (std::vector<std::string>{_ids[0], _ids[1]}));
    EXPECT_TRUE(_parties.Members("room-b").empty()); // its only member left it
    EXPECT_TRUE(Waiting(_ids[1]).empty());
    // The first answer used the invitation up, so a second one finds nothing.
    EXPECT_EQ(_parties.Respond(_ids[1], "room-a", true).error_code(), grpc::StatusCode::NOT_FOUND);
}

TEST_F(PartyRegistryFixture, ADeclinedOrExpiredInvitationJoinsNothing)
{
    ASSERT_TRUE(_parties.Create(_ids[0], "room-a").ok());
    ASSERT_TRUE(_parties.Invite(_ids[0], "room-a", _tags[1]).ok());
    ASSERT_TRUE(_parties.Respond(_ids[1], "room-a", false).ok());
    EXPECT_EQ(_parties.Members("room-a").size(), 1u);
    // A second invitation to another player, as the first was used up by the refusal.
    ASSERT_TRUE(_parties.Invite(_ids[0], "room-a", _tags[2]).ok());
    // Carries the invitation past its lifetime. It then answers like one that was never sent, and
    // the list drops it too.
    _now += std::chrono::minutes(6);
    EXPECT_EQ(_parties.Respond(_ids[2], "room-a", true).error_code(), grpc::StatusCode::NOT_FOUND);
    EXPECT_TRUE(Waiting(_ids[2]).empty());
    EXPECT_EQ(_parties.Members("room-a").size(), 1u);
}

TEST_F(PartyRegistryFixture, OnlyAMemberInvitesOnlyTheLeaderKicksAndAFullPartyTakesNoOne)
{
    ASSERT_TRUE(_parties.Create(_ids[0], "room-a").ok());
    // Player 1 is in no party yet, so he cannot invite to room-a although the room exists.
    EXPECT_EQ(_parties.Invite(_ids[1], "room-a", _tags[2]).error_code(),
              grpc::StatusCode::FAILED_PRECONDITION);
    EXPECT_EQ(_parties.Invite(_ids[0], "room-a", "NOSUCHTAG").error_code(), grpc::StatusCode::NOT_FOUND);
    // The leader's own tag: he is already a member.
    EXPECT_EQ(_parties.Invite(_ids[0], "room-a", _tags[0]).error_code(), grpc::StatusCode::ALREADY_EXISTS);
    // Players 1 to 3 join the leader, which makes four members. The invitation after the loop
    // would bring a fifth, and it is refused when sent, not when accepted.
    for (int i = 1; i <= 3; ++i)
    {
        ASSERT_TRUE(_parties.Invite(_ids[0], "room-a", _tags[static_cast<std::size_t>(i)]).ok());
        ASSERT_TRUE(_parties.Respond(_ids[static_cast<std::size_t>(i)], "room-a", true).ok());
    }
    EXPECT_EQ(_parties.Invite(_ids[0], "room-a", _tags[4]).error_code(),
              grpc::StatusCode::RESOURCE_EXHAUSTED);
    // Both are members, but player 1 does not lead.
    EXPECT_EQ(_parties.Kick(_ids[1], _tags[2]).error_code(), grpc::StatusCode::PERMISSION_DENIED);
    // The leader cannot kick himself; his own tag is answered like that of player 4, who is not in
    // the party.
    EXPECT_EQ(_parties.Kick(_ids[0], _tags[0]).error_code(), grpc::StatusCode::NOT_FOUND);
    EXPECT_EQ(_parties.Kick(_ids[0], _tags[4]).error_code(), grpc::StatusCode::NOT_FOUND);
    ASSERT_TRUE(_parties.Kick(_ids[0], _tags[2]).ok());
    // Removing player 2 keeps the order of the others.
    EXPECT_EQ(_parties.Members("room-a"), (std::vector<std::string>{_ids[0], _ids[1], _ids[3]}));
    // Player 4 belongs to no party, so the refusal comes from the room id, which is still in use.
    EXPECT_EQ(_parties.Create(_ids[4], "room-a").error_code(), grpc::StatusCode::ALREADY_EXISTS);
}

TEST_F(PartyRegistryFixture, TheLeadersLeavingHandsThePartyOnAndTheLastOnesEndsIt)
{
    ASSERT_TRUE(_parties.Create(_ids[0], "room-a").ok());
    ASSERT_TRUE(_parties.Invite(_ids[0], "room-a", _tags[1]).ok());
    ASSERT_TRUE(_parties.Respond(_ids[1], "room-a", true).ok());
    // The leader goes while player 1 remains, so the party lives on under him.
    ASSERT_TRUE(_parties.Leave(_ids[0]).ok());
    EXPECT_EQ(_parties.Members("room-a"), (std::vector<std::string>{_ids[1]}));
    // The new leader may kick and invite.
    ASSERT_TRUE(_parties.Invite(_ids[1], "room-a", _tags[2]).ok());
    ASSERT_TRUE(_parties.Respond(_ids[2], "room-a", true).ok());
    ASSERT_TRUE(_parties.Kick(_ids[1], _tags[2]).ok());
    ASSERT_TRUE(_parties.Leave(_ids[1]).ok());
    EXPECT_TRUE(_parties.Members("room-a").empty());
    // The party ended with his first leaving, so there is none left to leave.
    EXPECT_EQ(_parties.Leave(_ids[1]).error_code(), grpc::StatusCode::FAILED_PRECONDITION);
    // An invitation to a party that ended is no longer listed.
    ASSERT_TRUE(_parties.Create(_ids[3], "room-c").ok());
    ASSERT_TRUE(_parties.Invite(_ids[3], "room-c", _tags[4]).ok());
    ASSERT_TRUE(_parties.Leave(_ids[3]).ok());
    EXPECT_TRUE(Waiting(_ids[4]).empty());
}

TEST(LocalServicesParties, ThePartyCallsGoThroughTheServer)
{
    LocalServicesHarness services;
    const auto leader = GuestUserId(81);
    const auto member = GuestUserId(82);
    services.SignIn(leader);
    // The sign-in answer carries the tag by which the leader will invite and later kick this
    // player.
    const auto memberTag = services.SignIn(member).userdata().runnertag();
    auto stub = frontend::Group::NewStub(services.Channel());
    frontend::CreateGroupRequest create;
    frontend::CreateGroupResponse created;
    create.set_roomid("room-x");
    // As is called anew for each request, because a gRPC client context serves one call only.
    ASSERT_TRUE(stub->CreateGroup(LocalServicesHarness::As(leader).get(), create, &created).ok());
    frontend::InviteRequest invite;
    frontend::InviteResponse invited;
    invite.set_roomid("room-x");
    invite.set_runnertag(memberTag);
    ASSERT_TRUE(stub->Invite(LocalServicesHarness::As(leader).get(), invite, &invited).ok());
    frontend::ListInvitesRequest list;
    frontend::ListInvitesResponse listed;
    ASSERT_TRUE(stub->ListInvites(LocalServicesHarness::As(member).get(), list, &listed).ok());
    ASSERT_EQ(listed.invites_size(), 1);
    // The first listing shows the invitation as new too. The second still lists it but no longer
    // as new, so the server remembers what it has shown to this player.
    EXPECT_EQ(listed.newinvites_size(), 1);
    ASSERT_TRUE(stub->ListInvites(LocalServicesHarness::As(member).get(), list, &listed).ok());
    EXPECT_EQ(listed.newinvites_size(), 0);
    frontend::RespondInviteRequest respond;
    frontend::RespondInviteResponse responded;
    respond.set_roomid("room-x");
    respond.set_accept(true);
    ASSERT_TRUE(stub->RespondInvite(LocalServicesHarness::As(member).get(), respond, &responded).ok());
    frontend::KickRequest kick;
    frontend::KickResponse kicked;
    kick.set_runnertag(memberTag);
    ASSERT_TRUE(stub->Kick(LocalServicesHarness::As(leader).get(), kick, &kicked).ok());
    frontend::LeaveGroupRequest leave;
    frontend::LeaveGroupResponse left;
    // The member's own leaving is refused, which proves that the kick really removed him on the
    // server.
    EXPECT_EQ(stub->LeaveGroup(LocalServicesHarness::As(member).get(), leave, &left).error_code(),
              grpc::StatusCode::FAILED_PRECONDITION);
}

} // namespace
} // namespace Vantrel::Testing::LocalServices
