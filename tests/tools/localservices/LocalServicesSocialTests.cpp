/*
 * Calls the local services over gRPC as several guest players and checks what one player's call
 * changes for the others, in friend requests, the MMR leaderboard and shared levels. Players act
 * under a user id but name each other by runner tag, so accounts sign in first to learn their
 * tags. The friend tests share one fixture with two signed-in players, while the ranking and level
 * tests build a harness of their own. Signing in again is also how the tests read a player's
 * present state.
 */
#include "definition/friend.grpc.pb.h"
#include "definition/leaderboard.grpc.pb.h"
#include "definition/map.grpc.pb.h"
#include "definition/user_data.grpc.pb.h"
#include "tests/support/localservices/LocalServicesHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vantrel::Testing::LocalServices
{
namespace
{

bool HasFriend(const commons::UserState& state, const std::string& tag)
{
    const auto& tags = state.userdata().friendrunnertags();
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

class LocalServicesFriends : public ::testing::Test
{
protected:
    // Signing in creates the account and its tag. A request to an unknown tag is refused, so both
    // players have to exist before a test body runs.
    void SetUp() override
    {
        _aliceTag = _services.SignIn(_alice).userdata().runnertag();
        _bobTag = _services.SignIn(_bob).userdata().runnertag();
    }

    // Hands back the status instead of asserting it, because several tests expect a refusal.
    grpc::Status Invite(const std::string& from, const std::string& tag)
    {
        frontend::FriendInviteRequest request;
        frontend::FriendInviteResponse answer;
        request.set_runnertag(tag);
        return _friends->FriendInvite(LocalServicesHarness::As(from).get(), request, &answer);
    }

    // Listing changes state: a request counts among the new invites the first time and not
    // afterwards, so a test that looks at newinvites has to mind how often it has listed.
    frontend::ListFriendInvitesResponse Invites(const std::string& userId)
    {
        frontend::ListFriendInvitesRequest request;
        frontend::ListFriendInvitesResponse answer;
        EXPECT_TRUE(
            _friends->ListFriendInvites(LocalServicesHarness::As(userId).get(), request, &answer).ok());
        return answer;
    }

    // Must stay declared before the stub, whose initialiser takes this harness's channel: members
    // are built in this order and destroyed in reverse.
    LocalServicesHarness _services;
    std::unique_ptr<frontend::Friend::Stub> _friends = frontend::Friend::NewStub(_services.Channel());
    const std::string _alice = GuestUserId(11);
    const std::string _bob = GuestUserId(12);
    std::string _aliceTag;
    std::string _bobTag;
};

TEST_F(LocalServicesFriends, AnAcceptedRequestBefriendsBothAndARemovalEndsItForBoth)
{
    ASSERT_TRUE(Invite(_alice, _bobTag).ok());
    const auto first = Invites(_bob);
    ASSERT_EQ(first.invites_size(), 1);
    EXPECT_EQ(first.invites(0).fromrunnertag(), _aliceTag);
    EXPECT_EQ(first.newinvites_size(), 1);
    // Listed again, the request is no longer new.
    const auto second = Invites(_bob);
    EXPECT_EQ(second.invites_size(), 1);
    EXPECT_EQ(second.newinvites_size(), 0);

    frontend::RespondFriendInviteRequest respond;
    frontend::RespondFriendInviteResponse responded;
    respond.set_runnertag(_aliceTag);
    respond.set_accept(true);
    ASSERT_TRUE(
        _friends->RespondFriendInvite(LocalServicesHarness::As(_bob).get(), respond, &responded).ok());
    // The response carries the state of the caller, here Bob; Alice's side is read by a fresh
    // sign-in.
    EXPECT_TRUE(HasFriend(responded.userstate(), _aliceTag));
    EXPECT_TRUE(HasFriend(_services.SignIn(_alice), _bobTag));
    EXPECT_EQ(Invites(_bob).invites_size(), 0);
    // The acceptance used up the pending request, so this refusal comes from the friendship
    // itself.
    EXPECT_EQ(Invite(_alice, _bobTag).error_code(), grpc::StatusCode::ALREADY_EXISTS);

    frontend::RemoveFriendRequest remove;
    frontend::RemoveFriendResponse removed;
    remove.set_runnertag(_bobTag);
    ASSERT_TRUE(_friends->RemoveFriend(LocalServicesHarness::As(_alice).get(), remove, &removed).ok());
    EXPECT_FALSE(HasFriend(removed.userstate(), _bobTag));
    EXPECT_FALSE(HasFriend(_services.SignIn(_bob), _aliceTag));
    // The same request again: the first removal ended the friendship on both sides, so nothing is
    // left to remove.
    EXPECT_EQ(_friends->RemoveFriend(LocalServicesHarness::As(_alice).get(), remove, &removed).error_code(),
              grpc::StatusCode::NOT_FOUND);
}

TEST_F(LocalServicesFriends, ADeclinedRequestBefriendsNobody)
{
    ASSERT_TRUE(Invite(_alice, _bobTag).ok());
    frontend::RespondFriendInviteRequest respond;
    frontend::RespondFriendInviteResponse responded;
    respond.set_runnertag(_aliceTag);
    respond.set_accept(false);
    ASSERT_TRUE(
        _friends->RespondFriendInvite(LocalServicesHarness::As(_bob).get(), respond, &responded).ok());
    EXPECT_FALSE(HasFriend(responded.userstate(), _aliceTag));
    EXPECT_FALSE(HasFriend(_services.SignIn(_alice), _bobTag));
    // Declining uses up the request just as accepting does, so a second response finds none.
    EXPECT_EQ(
        _friends->RespondFriendInvite(LocalServicesHarness::As(_bob).get(), respond, &responded).error_code(),
        grpc::StatusCode::NOT_FOUND);
}

TEST_F(LocalServicesFriends, RequestsBothWaysBefriendAtOnce)
{
    ASSERT_TRUE(Invite(_alice, _bobTag).ok());
    // Bob's request meets Alice's waiting one and counts as its acceptance, with no
    // RespondFriendInvite in between. Both lists must end empty, or a request would stay open
    // between two friends.
    ASSERT_TRUE(Invite(_bob, _aliceTag).ok());
    EXPECT_TRUE(HasFriend(_services.SignIn(_alice), _bobTag));
    EXPECT_TRUE(HasFriend(_services.SignIn(_bob), _aliceTag));
    EXPECT_EQ(Invites(_bob).invites_size(), 0);
    EXPECT_EQ(Invites(_alice).invites_size(), 0);
}

TEST_F(LocalServicesFriends, RequestsToOneselfToNobodyOrTwiceAreRefused)
{
    EXPECT_EQ(Invite(_alice, _aliceTag).error_code(), grpc::StatusCode::INVALID_ARGUMENT);
    EXPECT_EQ(Invite(_alice, "NOSUCHTAG").error_code(), grpc::StatusCode::NOT_FOUND);
    ASSERT_TRUE(Invite(_alice, _bobTag).ok());
    // The refused repeat must not add a second entry either, hence the count of 1 below.
    EXPECT_EQ(Invite(_alice, _bobTag).error_code(), grpc::StatusCode::ALREADY_EXISTS);
    EXPECT_EQ(Invites(_bob).invites_size(), 1);
}

TEST_F(LocalServicesFriends, ADeletedAccountLeavesNoFriendshipOrRequestBehind)
{
    // The crossed requests make Alice and Bob friends, and the later one to Carol stays open.
    // Deleting Alice must clear both traces: the friendship on Bob's side and the request on
    // Carol's.
    ASSERT_TRUE(Invite(_alice, _bobTag).ok());
    ASSERT_TRUE(Invite(_bob, _aliceTag).ok());
    const std::string carol = GuestUserId(13);
    const auto carolTag = _services.SignIn(carol).userdata().runnertag();
    ASSERT_TRUE(Invite(_alice, carolTag).ok());
    auto users = frontend::UserData::NewStub(_services.Channel());
    frontend::DeleteUserRequest request;
    frontend::DeleteUserResponse answer;
    ASSERT_TRUE(users->DeleteUser(LocalServicesHarness::As(_alice).get(), request, &answer).ok());
    EXPECT_FALSE(HasFriend(_services.SignIn(_bob), _aliceTag));
    EXPECT_EQ(Invites(carol).invites_size(), 0);
}

TEST_F(LocalServicesFriends, SearchFindsRunnersByTagOrNicknameWhateverTheCase)
{
    auto users = frontend::UserData::NewStub(_services.Channel());
    frontend::UpdateNicknameRequest rename;
    frontend::UpdateNicknameResponse renamed;
    rename.set_nickname("Zebulon");
    ASSERT_TRUE(users->UpdateNickname(LocalServicesHarness::As(_bob).get(), rename, &renamed).ok());
    frontend::SearchRunnerRequest request;
    frontend::SearchRunnerResponse answer;
    // Part of "Zebulon" in lower case is enough to match the nickname. "ada0" then does the same
    // for the tag ADA0001, which belongs to a player of the harness's scenario and not to an
    // account made here.
    request.set_query("zebu");
    ASSERT_TRUE(_friends->SearchRunner(LocalServicesHarness::As(_alice).get(), request, &answer).ok());
    ASSERT_EQ(answer.runnertags_size(), 1);
    EXPECT_EQ(answer.runnertags(0), _bobTag);
    request.set_query("ada0");
    ASSERT_TRUE(_friends->SearchRunner(LocalServicesHarness::As(_alice).get(), request, &answer).ok());
    // The answer object is used twice; parsing a reply clears it first, so this size counts the
    // second result alone.
    ASSERT_EQ(answer.runnertags_size(), 1);
    EXPECT_EQ(answer.runnertags(0), "ADA0001");
}

TEST(LocalServicesRanks, TheLeaderboardRanksByMmrAndNamesTheCallersPlace)
{
    LocalServicesHarness services;
    const auto player = GuestUserId(21);
    services.SignIn(player);
    auto stub = frontend::Leaderboard::NewStub(services.Channel());
    frontend::GetMmrLeaderboardRequest request;
    frontend::GetMmrLeaderboardResponse answer;
    ASSERT_TRUE(stub->GetMmrLeaderboard(LocalServicesHarness::As(player).get(), request, &answer).ok());
    // Three entries come from the scenario and one is the caller, who is last. Ranks count from 1,
    // so index 3 is rank 4.
    ASSERT_EQ(answer.leaderboard_size(), 4);
    EXPECT_EQ(answer.leaderboard(0).runnertag(), "ADA0001");
    EXPECT_EQ(answer.leaderboard(1).runnertag(), "BO00002");
    EXPECT_EQ(answer.leaderboard(2).runnertag(), "CY00003");
    EXPECT_EQ(answer.leaderboard(3).userid(), player);
    EXPECT_EQ(answer.myrank(), 4);
    EXPECT_TRUE(answer.leaderboard(3).ranked()); // the lowest tier starts at 0

    // Friends only: the caller and the scenario's players, every new account's friends; not a stranger.
    services.SignIn(GuestUserId(22));
    // There are now five players: three of the scenario, the caller and the second guest. The
    // filter drops that guest and gives 4; the same request without it gives 5, which shows that
    // there was somebody to drop.
    request.set_friendsonly(true);
    ASSERT_TRUE(stub->GetMmrLeaderboard(LocalServicesHarness::As(player).get(), request, &answer).ok());
    EXPECT_EQ(answer.leaderboard_size(), 4);
    request.set_friendsonly(false);
    ASSERT_TRUE(stub->GetMmrLeaderboard(LocalServicesHarness::As(player).get(), request, &answer).ok());
    EXPECT_EQ(answer.leaderboard_size(), 5);
}

TEST(LocalServicesLevels, ASubmittedLevelReachesTheCommunityListAndAWithdrawnOneLeavesIt)
{
    LocalServicesHarness services;
    const auto maker = GuestUserId(31);
    const auto racer = GuestUserId(32);
    services.SignIn(maker);
    services.SignIn(racer);
    auto maps = frontend::Map::NewStub(services.Channel());
    frontend::SaveMapRequest save;
    frontend::SaveMapResponse saved;
    save.set_mapname("Hills");
    save.set_mapmode("Main");
    ASSERT_TRUE(maps->SaveMap(LocalServicesHarness::As(maker).get(), save, &saved).ok());
    ASSERT_EQ(saved.maps_size(), 1);
    EXPECT_EQ(saved.maps(0).creatorid(), maker);

    // Lists as the racer, so the result is what somebody other than the maker sees. The names keep
    // the answer's order, and the comparisons below depend on it.
    const auto community = [&]
    {
        frontend::ListCommunityMapsRequest request;
        frontend::ListCommunityMapsResponse answer;
        EXPECT_TRUE(maps->ListCommunityMaps(LocalServicesHarness::As(racer).get(), request, &answer).ok());
        std::vector<std::string> names;
        for (const auto& map : answer.maps())
        {
            names.push_back(map.mapname());
        }
        return names;
    };
    // Saving alone doesn't publish a level: Hills is still absent, and the two names here are
    // listed before any player has submitted one.
    EXPECT_EQ(community(), (std::vector<std::string>{"Loop", "Sprint"}));
    frontend::SubmitMapRequest submit;
    frontend::SubmitMapResponse submitted;
    submit.set_mapname("Hills");
    ASSERT_TRUE(maps->SubmitMap(LocalServicesHarness::As(maker).get(), submit, &submitted).ok());
    EXPECT_EQ(community(), (std::vector<std::string>{"Loop", "Sprint", "Hills"}));
    frontend::GetMapRequest get;
    frontend::GetMapResponse got;
    get.set_creatorid(maker);
    get.set_mapname("Hills");
    // A level is looked up by its creator and name together, and the racer can fetch the maker's
    // level while it is submitted.
    ASSERT_TRUE(maps->GetMap(LocalServicesHarness::As(racer).get(), get, &got).ok());
    EXPECT_EQ(got.map().mapmode(), "Main");

    frontend::UnsubmitMapRequest withdraw;
    frontend::UnsubmitMapResponse withdrawn;
    withdraw.set_mapname("Hills");
    ASSERT_TRUE(maps->UnsubmitMap(LocalServicesHarness::As(maker).get(), withdraw, &withdrawn).ok());
    EXPECT_EQ(community(), (std::vector<std::string>{"Loop", "Sprint"}));
    // Another player has no level of that name to submit.
    EXPECT_EQ(maps->SubmitMap(LocalServicesHarness::As(racer).get(), submit, &submitted).error_code(),
              grpc::StatusCode::NOT_FOUND);
    // The name is checked when a level is saved: one that holds a relative path is refused as a
    // bad argument.
    save.set_mapname("../escape");
    EXPECT_EQ(maps->SaveMap(LocalServicesHarness::As(maker).get(), save, &saved).error_code(),
              grpc::StatusCode::INVALID_ARGUMENT);
}

} // namespace
} // namespace Vantrel::Testing::LocalServices
