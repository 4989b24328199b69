#include "AccountCallsFixture.h"

#include "framework/tools/ArgumentOutOfRangeException.h"

#include <functional>
#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

using Vantrel::Testing::CallScript;

std::string Hex(const std::string& bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (const unsigned char byte : bytes)
    {
        if (!text.empty())
        {
            text += ' ';
        }
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

template <class T> Platform::Task<void> Dropped(Platform::Task<T> task)
{
    co_await task;
}

struct RequestRow
{
    const char* name;
    std::function<Platform::Task<void>(FrontendServiceClient&)> send;
    const char* path;
    std::string bytes; // the request on the wire, in hex
};

class SocialRequest : public AccountCallsFixture, public ::testing::WithParamInterface<RequestRow>
{
};

// Every call goes out with the token and the call deadline; the service's answer does not matter here.
TEST_P(SocialRequest, GoesOutAsTheCallerSendsItWithTheTokenAndTheDeadline)
{
    const RequestRow& row = GetParam();
    SignIn();
    server.SetDefault(row.path, CallScript().ReadAll().Fail(grpc::StatusCode::NOT_FOUND, "not here"));

    auto sent = Dropped(row.send(*client));
    ASSERT_TRUE(StepUntilDone(sent));

    const auto calls = server.Calls(row.path);
    ASSERT_EQ(calls.size(), 1U);
    ASSERT_EQ(calls[0].RequestCount(), 1U);
    EXPECT_EQ(Hex(calls[0].Requests()[0]), row.bytes);
    EXPECT_TRUE(calls[0].Header("token").has_value());
    EXPECT_TRUE(calls[0].HasDeadline());
}

const std::string kAnn = "0A 08 41 6E 6E 23 30 30 30 31";
const std::string kHills = "0A 05 68 69 6C 6C 73";

INSTANTIATE_TEST_SUITE_P(
    Members, SocialRequest,
    ::testing::Values(
        RequestRow{"FriendInvite",
                   [](FrontendServiceClient& c) { return Dropped(c.FriendInvite("Ann#0001")); },
                   "/frontend.Friend/FriendInvite", kAnn},
        RequestRow{"AcceptFriend",
                   [](FrontendServiceClient& c) { return Dropped(c.RespondFriendInvite("Ann#0001", true)); },
                   "/frontend.Friend/RespondFriendInvite", kAnn + " 10 01"},
        // false is the default: not written.
        RequestRow{"DeclineFriend",
                   [](FrontendServiceClient& c) { return Dropped(c.RespondFriendInvite("Ann#0001", false)); },
                   "/frontend.Friend/RespondFriendInvite", kAnn},
        RequestRow{"RemoveFriend",
                   [](FrontendServiceClient& c) { return Dropped(c.RemoveFriend("Ann#0001")); },
                   "/frontend.Friend/RemoveFriend", kAnn},
        RequestRow{"ListOnlineStatuses",
                   [](FrontendServiceClient& c) {
                       return Dropped(c.ListOnlineStatuses({"Ann#0001", "Bob#0002"}));
                   },
                   "/frontend.Friend/ListOnlineStatuses", kAnn + " 0A 08 42 6F 62 23 30 30 30 32"},
        RequestRow{"SearchRunner", [](FrontendServiceClient& c) { return Dropped(c.SearchRunner("Ann")); },
                   "/frontend.Friend/SearchRunner", "0A 03 41 6E 6E"},
        RequestRow{"ListFriendInvites",
                   [](FrontendServiceClient& c) { return Dropped(c.ListFriendInvites()); },
                   "/frontend.Friend/ListFriendInvites", ""},
        RequestRow{"Invite", [](FrontendServiceClient& c) { return Dropped(c.Invite("12345", "Ann#0001")); },
                   "/frontend.Group/Invite", "0A 05 31 32 33 34 35 12 08 41 6E 6E 23 30 30 30 31"},
        RequestRow{"RespondInvite",
                   [](FrontendServiceClient& c) { return Dropped(c.RespondInvite("12345", true)); },
                   "/frontend.Group/RespondInvite", "0A 05 31 32 33 34 35 10 01"},
        RequestRow{"ListInvites", [](FrontendServiceClient& c) { return Dropped(c.ListInvites()); },
                   "/frontend.Group/ListInvites", ""},
        RequestRow{"LeaveGroup", [](FrontendServiceClient& c) { return Dropped(c.LeaveGroup()); },
                   "/frontend.Group/LeaveGroup", ""},
        RequestRow{"Kick", [](FrontendServiceClient& c) { return Dropped(c.Kick("Ann#0001")); },
                   "/frontend.Group/Kick", kAnn},
        RequestRow{"GlobalRanking",
                   [](FrontendServiceClient& c) { return Dropped(c.GetMmrLeaderboard(false)); },
                   "/frontend.Leaderboard/GetMmrLeaderboard", ""},
        RequestRow{"FriendsRanking",
                   [](FrontendServiceClient& c) { return Dropped(c.GetMmrLeaderboard(true)); },
                   "/frontend.Leaderboard/GetMmrLeaderboard", "08 01"},
        RequestRow{"ClaimMatchLootbox",
                   [](FrontendServiceClient& c) { return Dropped(c.ClaimMatchLootbox()); },
                   "/frontend.Lootbox/ClaimMatchLootbox", ""},
        // The attempt post: -1 as a little-endian float, no hero id.
        RequestRow{"AttemptPost",
                   [](FrontendServiceClient& c) {
                       return Dropped(
                           c.PostSingleModeRecord(MatchType::TimeAttack, "Vantrel-first", -1.0f, ""));
                   },
                   "/frontend.Map/PostSingleModeRecord",
                   "0A 0D 56 61 6E 74 72 65 6C 2D 66 69 72 73 74 15 00 00 80 BF 22 0A 54 69 6D 65 41 74 74 "
                   "61 63 6B"},
        RequestRow{
            "RecordPost",
            [](FrontendServiceClient& c)
            { return Dropped(c.PostSingleModeRecord(MatchType::Matchmake, "creator-1-hills", 12.5f, "3")); },
            "/frontend.Map/PostSingleModeRecord",
            "0A 0F 63 72 65 61 74 6F 72 2D 31 2D 68 69 6C 6C 73 15 00 00 48 41 1A 01 33 22 09 4D 61 74 63 68 "
            "6D 61 6B 65"},
        // A score of 0 is the default: field 2 is left out.
        RequestRow{"ZeroScore",
                   [](FrontendServiceClient& c)
                   { return Dropped(c.PostSingleModeRecord(MatchType::DailyPuzzle, "a-b", 0.0f, "3")); },
                   "/frontend.Map/PostSingleModeRecord",
                   "0A 03 61 2D 62 1A 01 33 22 0B 44 61 69 6C 79 50 75 7A 7A 6C 65"},
        RequestRow{"SaveMap",
                   [](FrontendServiceClient& c) { return Dropped(c.SaveMap("hills", "TimeAttack")); },
                   "/frontend.Map/SaveMap", kHills + " 12 0A 54 69 6D 65 41 74 74 61 63 6B"},
        RequestRow{"SubmitMap", [](FrontendServiceClient& c) { return Dropped(c.SubmitMap("hills")); },
                   "/frontend.Map/SubmitMap", kHills},
        RequestRow{"DeleteMap", [](FrontendServiceClient& c) { return Dropped(c.DeleteMap("hills")); },
                   "/frontend.Map/DeleteMap", kHills},
        // The creator id under tag 10, the name under tag 18.
        RequestRow{"GetMap", [](FrontendServiceClient& c) { return Dropped(c.GetMap("Vantrel", "first")); },
                   "/frontend.Map/GetMap", "0A 07 56 61 6E 74 72 65 6C 12 05 66 69 72 73 74"},
        RequestRow{"SearchMap",
                   [](FrontendServiceClient& c) { return Dropped(c.SearchMap(frontend::MAP_NAME, "hi")); },
                   "/frontend.Map/SearchMap", "08 01 12 02 68 69"},
        RequestRow{"SearchNothing",
                   [](FrontendServiceClient& c) { return Dropped(c.SearchMap(frontend::UNKNOWN, "")); },
                   "/frontend.Map/SearchMap", ""},
        RequestRow{"ListMyMaps", [](FrontendServiceClient& c) { return Dropped(c.ListMyMaps()); },
                   "/frontend.Map/ListMyMaps", ""},
        RequestRow{"ListFeaturedMaps", [](FrontendServiceClient& c) { return Dropped(c.ListFeaturedMaps()); },
                   "/frontend.Map/ListFeaturedMaps", ""},
        RequestRow{"ListCommunityMaps",
                   [](FrontendServiceClient& c) { return Dropped(c.ListCommunityMaps()); },
                   "/frontend.Map/ListCommunityMaps", ""},
        RequestRow{"GetDailyPuzzle", [](FrontendServiceClient& c) { return Dropped(c.GetDailyPuzzle()); },
                   "/frontend.Map/GetDailyPuzzle", ""},
        RequestRow{"RerollFirstSlot", [](FrontendServiceClient& c) { return Dropped(c.RerollMission(1)); },
                   "/frontend.Mission/RerollMission", "08 01"},
        RequestRow{"RerollLastSlot", [](FrontendServiceClient& c) { return Dropped(c.RerollMission(10)); },
                   "/frontend.Mission/RerollMission", "08 0A"}),
    [](const ::testing::TestParamInfo<RequestRow>& info) { return std::string(info.param.name); });

// The two requests that carry who the player is.
TEST_F(AccountCallsFixture, CreateGroupSendsTheRoomAndThePlayerUidAndClaimRewardsTheSignedInUsersId)
{
    SignIn();
    server.SetDefault("/frontend.Group/CreateGroup", CallScript().Answer(frontend::CreateGroupResponse()));
    server.SetDefault("/frontend.Reward/ClaimRewards",
                      CallScript().ReadAll().Fail(grpc::StatusCode::NOT_FOUND, "not here"));

    auto created = client->CreateGroup("12345");
    auto claimed = Dropped(client->ClaimRewards({"task-2", "task-0"}));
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
