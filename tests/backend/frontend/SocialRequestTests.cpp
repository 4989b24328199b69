#include "AccountCallsFixture.h"
#include "tests/support/backend/HexBytes.h"

#include "framework/tools/ArgumentOutOfRangeException.h"

#include <functional>
#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

using Vantrel::Testing::HexBytes;

using Vantrel::Testing::CallScript;

template <class T> Platform::Task<void> Discarded(Platform::Task<T> task)
{
    co_await task;
}

struct SocialRequestRow
{
    const char* name;
    std::function<Platform::Task<void>(FrontendServiceClient&)> send;
    const char* path;
    std::string bytes; // the request on the wire, in hex
};

class SocialRequest : public AccountCallsFixture, public ::testing::WithParamInterface<SocialRequestRow>
{
};

// Every call goes out with the token and the call deadline; the service's answer does not matter here.
TEST_P(SocialRequest, GoesOutAsTheCallerSendsItWithTheTokenAndTheDeadline)
{
    const SocialRequestRow& row = GetParam();
    SignIn();
    server.SetDefault(row.path, CallScript().ReadAll().Fail(grpc::StatusCode::NOT_FOUND, "not here"));

    auto sent = Discarded(row.send(*client));
    ASSERT_TRUE(StepUntilDone(sent));

    const auto calls = server.Calls(row.path);
    ASSERT_EQ(calls.size(), 1U);
    ASSERT_EQ(calls[0].RequestCount(), 1U);
    EXPECT_EQ(HexBytes(calls[0].Requests()[0]), row.bytes);
    EXPECT_TRUE(calls[0].Header("token").has_value());
    EXPECT_TRUE(calls[0].HasDeadline());
}

const std::string kAnn = "0A 08 41 6E 6E 23 30 30 30 31";
const std::string kHills = "0A 05 68 69 6C 6C 73";

INSTANTIATE_TEST_SUITE_P(
    Members, SocialRequest,
    ::testing::Values(
        SocialRequestRow{"FriendInvite",
                         [](FrontendServiceClient& c) { return Discarded(c.FriendInvite("Ann#0001")); },
                         "/frontend.Friend/FriendInvite", kAnn},
        SocialRequestRow{"AcceptFriend",
                         [](FrontendServiceClient& c)
                         { return Discarded(c.RespondFriendInvite("Ann#0001", true)); },
                         "/frontend.Friend/RespondFriendInvite", kAnn + " 10 01"},
        // false is the default: not written.
        SocialRequestRow{"DeclineFriend",
                         [](FrontendServiceClient& c)
                         { return Discarded(c.RespondFriendInvite("Ann#0001", false)); },
                         "/frontend.Friend/RespondFriendInvite", kAnn},
        SocialRequestRow{"RemoveFriend",
                         [](FrontendServiceClient& c) { return Discarded(c.RemoveFriend("Ann#0001")); },
                         "/frontend.Friend/RemoveFriend", kAnn},
        SocialRequestRow{"ListOnlineStatuses",
                         [](FrontendServiceClient& c) {
                             return Discarded(c.ListOnlineStatuses({"Ann#0001", "Bob#0002"}));
                         },
                         "/frontend.Friend/ListOnlineStatuses", kAnn + " 0A 08 42 6F 62 23 30 30 30 32"},
        SocialRequestRow{"SearchRunner",
                         [](FrontendServiceClient& c) { return Discarded(c.SearchRunner("Ann")); },
                         "/frontend.Friend/SearchRunner", "0A 03 41 6E 6E"},
        SocialRequestRow{"ListFriendInvites",
                         [](FrontendServiceClient& c) { return Discarded(c.ListFriendInvites()); },
                         "/frontend.Friend/ListFriendInvites", ""},
        SocialRequestRow{"Invite",
                         [](FrontendServiceClient& c) { return Discarded(c.Invite("12345", "Ann#0001")); },
                         "/frontend.Group/Invite", "0A 05 31 32 33 34 35 12 08 41 6E 6E 23 30 30 30 31"},
        SocialRequestRow{"RespondInvite",
                         [](FrontendServiceClient& c) { return Discarded(c.RespondInvite("12345", true)); },
                         "/frontend.Group/RespondInvite", "0A 05 31 32 33 34 35 10 01"},
        SocialRequestRow{"ListInvites", [](FrontendServiceClient& c) { return Discarded(c.ListInvites()); },
                         "/frontend.Group/ListInvites", ""},
        SocialRequestRow{"LeaveGroup", [](FrontendServiceClient& c) { return Discarded(c.LeaveGroup()); },
                         "/frontend.Group/LeaveGroup", ""},
        SocialRequestRow{"Kick", [](FrontendServiceClient& c) { return Discarded(c.Kick("Ann#0001")); },
                         "/frontend.Group/Kick", kAnn},
        SocialRequestRow{"GlobalRanking",
                         [](FrontendServiceClient& c) { return Discarded(c.GetMmrLeaderboard(false)); },
                         "/frontend.Leaderboard/GetMmrLeaderboard", ""},
        SocialRequestRow{"FriendsRanking",
                         [](FrontendServiceClient& c) { return Discarded(c.GetMmrLeaderboard(true)); },
                         "/frontend.Leaderboard/GetMmrLeaderboard", "08 01"},
        SocialRequestRow{"ClaimMatchLootbox",
                         [](FrontendServiceClient& c) { return Discarded(c.ClaimMatchLootbox()); },
                         "/frontend.Lootbox/ClaimMatchLootbox", ""},
        // The attempt post: -1 as a little-endian float, no hero id.
        SocialRequestRow{
            "AttemptPost",
            [](FrontendServiceClient& c)
            { return Discarded(c.PostSingleModeRecord(MatchType::TimeAttack, "Vantrel-first", -1.0f, "")); },
            "/frontend.Map/PostSingleModeRecord",
            "0A 0D 56 61 6E 74 72 65 6C 2D 66 69 72 73 74 15 00 00 80 BF 22 0A 54 69 6D 65 41 74 74 "
            "61 63 6B"},
        SocialRequestRow{
            "RecordPost",
            [](FrontendServiceClient& c) {
                return Discarded(c.PostSingleModeRecord(MatchType::Matchmake, "creator-1-hills", 12.5f, "3"));
            },
            "/frontend.Map/PostSingleModeRecord",
            "0A 0F 63 72 65 61 74 6F 72 2D 31 2D 68 69 6C 6C 73 15 00 00 48 41 1A 01 33 22 09 4D 61 74 63 68 "
            "6D 61 6B 65"},
        // A score of 0 is the default: field 2 is left out.
        SocialRequestRow{"ZeroScore",
                         [](FrontendServiceClient& c) {
                             return Discarded(
                                 c.PostSingleModeRecord(MatchType::DailyPuzzle, "a-b", 0.0f, "3"));
                         },
                         "/frontend.Map/PostSingleModeRecord",
                         "0A 03 61 2D 62 1A 01 33 22 0B 44 61 69 6C 79 50 75 7A 7A 6C 65"},
        SocialRequestRow{"SaveMap",
                         [](FrontendServiceClient& c) { return Discarded(c.SaveMap("hills", "TimeAttack")); },
                         "/frontend.Map/SaveMap", kHills + " 12 0A 54 69 6D 65 41 74 74 61 63 6B"},
        SocialRequestRow{"SubmitMap",
                         [](FrontendServiceClient& c) { return Discarded(c.SubmitMap("hills")); },
                         "/frontend.Map/SubmitMap", kHills},
        SocialRequestRow{"DeleteMap",
                         [](FrontendServiceClient& c) { return Discarded(c.DeleteMap("hills")); },
                         "/frontend.Map/DeleteMap", kHills},
        // The creator id under tag 10, the name under tag 18.
        SocialRequestRow{"GetMap",
                         [](FrontendServiceClient& c) { return Discarded(c.GetMap("Vantrel", "first")); },
                         "/frontend.Map/GetMap", "0A 07 56 61 6E 74 72 65 6C 12 05 66 69 72 73 74"},
        SocialRequestRow{"SearchMap",
                         [](FrontendServiceClient& c)
                         { return Discarded(c.SearchMap(frontend::MAP_NAME, "hi")); },
                         "/frontend.Map/SearchMap", "08 01 12 02 68 69"},
        SocialRequestRow{"SearchNothing",
                         [](FrontendServiceClient& c)
                         { return Discarded(c.SearchMap(frontend::UNKNOWN, "")); },
                         "/frontend.Map/SearchMap", ""},
        SocialRequestRow{"ListMyMaps", [](FrontendServiceClient& c) { return Discarded(c.ListMyMaps()); },
                         "/frontend.Map/ListMyMaps", ""},
        SocialRequestRow{"ListFeaturedMaps",
                         [](FrontendServiceClient& c) { return Discarded(c.ListFeaturedMaps()); },
                         "/frontend.Map/ListFeaturedMaps", ""},
        SocialRequestRow{"ListCommunityMaps",
                         [](FrontendServiceClient& c) { return Discarded(c.ListCommunityMaps()); },
                         "/frontend.Map/ListCommunityMaps", ""},
        SocialRequestRow{"GetDailyPuzzle",
                         [](FrontendServiceClient& c) { return Discarded(c.GetDailyPuzzle()); },
                         "/frontend.Map/GetDailyPuzzle", ""},
        SocialRequestRow{"RerollFirstSlot",
                         [](FrontendServiceClient& c) { return Discarded(c.RerollMission(1)); },
                         "/frontend.Mission/RerollMission", "08 01"},
        SocialRequestRow{"RerollLastSlot",
                         [](FrontendServiceClient& c) { return Discarded(c.RerollMission(10)); },
                         "/frontend.Mission/RerollMission", "08 0A"}),
    [](const ::testing::TestParamInfo<SocialRequestRow>& info) { return std::string(info.param.name); });

// The two requests that carry who the player is.
TEST_F(AccountCallsFixture, CreateGroupSendsTheRoomAndThePlayerUidAndClaimRewardsTheSignedInUsersId)
{
    SignIn();
    server.SetDefault("/frontend.Group/CreateGroup", CallScript().Answer(frontend::CreateGroupResponse()));
    server.SetDefault("/frontend.Reward/ClaimRewards",
                      CallScript().ReadAll().Fail(grpc::StatusCode::NOT_FOUND, "not here"));

    auto created = client->CreateGroup("12345");
    auto claimed = Discarded(client->ClaimRewards({"task-2", "task-0"}));
    ASSERT_TRUE(StepUntilDone(created));
    ASSERT_TRUE(StepUntilDone(claimed));

    const auto group =
        server.Calls("/frontend.Group/CreateGroup").at(0).Request<frontend::CreateGroupRequest>();
    EXPECT_EQ(group.roomid(), "12345");
    EXPECT_EQ(group.udid(), auth->User()->UserId + ":device");
    EXPECT_EQ(group.udid(), auth->Uid());
    const auto claim =
        server.Calls("/frontend.Reward/ClaimRewards").at(0).Request<frontend::ClaimRewardsRequest>();
    EXPECT_EQ(claim.userid(), auth->User()->UserId);
    ASSERT_EQ(claim.taskids_size(), 2);
    EXPECT_EQ(claim.taskids(0), "task-2");
    EXPECT_EQ(claim.taskids(1), "task-0");
}

// Slots 1 to 10 only: any other fails before anything is sent.
class RerollSlotRefused : public AccountCallsFixture, public ::testing::WithParamInterface<std::int32_t>
{
};

TEST_P(RerollSlotRefused, FailsBeforeSending)
{
    SignIn();
    auto reroll = client->RerollMission(GetParam());
    ASSERT_TRUE(StepUntilDone(reroll));
    ASSERT_TRUE(reroll.IsFaulted());
    try
    {
        std::rethrow_exception(reroll.Exception());
    }
    catch (const Tools::ArgumentOutOfRangeException& error)
    {
        EXPECT_EQ(error.ParamName(), "missionNumber");
    }
    catch (...)
    {
        ADD_FAILURE() << FailureOf(reroll);
    }
    EXPECT_TRUE(server.Calls("/frontend.Mission/RerollMission").empty());
}

INSTANTIATE_TEST_SUITE_P(OutsideTheSlots, RerollSlotRefused, ::testing::Values(0, 11, -1, 1000));

} // namespace
} // namespace Vantrel::Engine::Testing
