#include "AccountCallsFixture.h"

#include "backend/account/UserStateConversionError.h"
#include "backend/frontend/FrontendCallException.h"
#include "backend/grpc/AuthenticationException.h"
#include "backend/grpc/RpcException.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/OperationCanceledException.h"

#include <algorithm>
#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::CancellationToken;
using Platform::LogType;
using Vantrel::Testing::CallScript;
using Vantrel::Testing::UserStateSamples;

// ---- the members, as their callers start them ------------------------------------------------------------

enum class Id
{
    FriendInvite,
    RespondFriendInvite,
    RemoveFriend,
    ListOnlineStatuses,
    SearchRunner,
    ListFriendInvites,
    CreateGroup,
    Invite,
    RespondInvite,
    ListInvites,
    LeaveGroup,
    Kick,
    GetMmrLeaderboard,
    ClaimMatchLootbox,
    PostSingleModeRecord,
    SaveMap,
    SubmitMap,
    DeleteMap,
    GetMap,
    SearchMap,
    ListMyMaps,
    ListFeaturedMaps,
    ListCommunityMaps,
    GetDailyPuzzle,
    RerollMission,
    ClaimRewards,
};

commons::UserState NewState()
{
    UserStateSamples::Shape shape;
    shape.runnerTag = "RUN-NEW";
    return UserStateSamples::Accepted(shape);
}

commons::MapEntry MapOf(const std::string& creatorId, const std::string& name)
{
    commons::MapEntry map;
    map.set_creatorid(creatorId);
    map.set_mapname(name);
    map.set_mapmode("TimeAttack");
    return map;
}

template <class Response> Response WithMaps()
{
    Response answer;
    *answer.add_maps() = MapOf("creator-1", "hills");
    return answer;
}

// The member's full answer; `state` is the account state for the members that read one.
CallScript AnswerOf(Id id, const commons::UserState& state)
{
    switch (id)
    {
    case Id::FriendInvite:
        return CallScript().Answer(frontend::FriendInviteResponse());
    case Id::RespondFriendInvite:
    {
        frontend::RespondFriendInviteResponse answer;
        *answer.mutable_userstate() = state;
        return CallScript().Answer(answer);
    }
    case Id::RemoveFriend:
    {
        frontend::RemoveFriendResponse answer;
        *answer.mutable_userstate() = state;
        return CallScript().Answer(answer);
    }
    case Id::ListOnlineStatuses:
    {
        frontend::ListOnlineStatusesResponse answer;
        answer.add_statuses()->set_status(frontend::PING_ONLINE);
        answer.add_statuses()->set_status(frontend::PING_IN_GAME);
        return CallScript().Answer(answer);
    }
    case Id::SearchRunner:
    {
        frontend::SearchRunnerResponse answer;
        answer.add_runnertags("Ann#0001");
        return CallScript().Answer(answer);
    }
    case Id::ListFriendInvites:
        return CallScript().Answer(frontend::ListFriendInvitesResponse());
    case Id::CreateGroup:
        return CallScript().Answer(frontend::CreateGroupResponse());
    case Id::Invite:
        return CallScript().Answer(frontend::InviteResponse());
    case Id::RespondInvite:
        return CallScript().Answer(frontend::RespondInviteResponse());
    case Id::ListInvites:
        return CallScript().Answer(frontend::ListInvitesResponse());
    case Id::LeaveGroup:
        return CallScript().Answer(frontend::LeaveGroupResponse());
    case Id::Kick:
        return CallScript().Answer(frontend::KickResponse());
    case Id::GetMmrLeaderboard:
    {
        frontend::GetMmrLeaderboardResponse answer;
        answer.set_myrank(4);
        answer.add_leaderboard()->set_runnertag("Top#0001");
        return CallScript().Answer(answer);
    }
    case Id::ClaimMatchLootbox:
    {
        frontend::ClaimMatchLootboxResponse answer;
        answer.set_claimedlootboxtaskid("lootbox-7");
        return CallScript().Answer(answer);
    }
    case Id::PostSingleModeRecord:
    {
        frontend::PostSingleModeRecordResponse answer;
        *answer.mutable_map() = MapOf("Vantrel", "first");
        return CallScript().Answer(answer);
    }
    case Id::SaveMap:
        return CallScript().Answer(WithMaps<frontend::SaveMapResponse>());
    case Id::SubmitMap:
        return CallScript().Answer(WithMaps<frontend::SubmitMapResponse>());
    case Id::DeleteMap:
        return CallScript().Answer(WithMaps<frontend::DeleteMapResponse>());
    case Id::GetMap:
    {
        frontend::GetMapResponse answer;
        *answer.mutable_map() = MapOf("creator-1", "hills");
        return CallScript().Answer(answer);
    }
    case Id::SearchMap:
        return CallScript().Answer(WithMaps<frontend::SearchMapResponse>());
    case Id::ListMyMaps:
        return CallScript().Answer(WithMaps<frontend::ListMyMapsResponse>());
    case Id::ListFeaturedMaps:
        return CallScript().Answer(WithMaps<frontend::ListFeaturedMapsResponse>());
    case Id::ListCommunityMaps:
        return CallScript().Answer(WithMaps<frontend::ListCommunityMapsResponse>());
    case Id::GetDailyPuzzle:
    {
        frontend::GetDailyPuzzleResponse answer;
        *answer.mutable_map() = MapOf("Vantrel", "daily");
        answer.mutable_expiration()->set_seconds(1'800'000'000);
        return CallScript().Answer(answer);
    }
    case Id::RerollMission:
    {
        frontend::RerollMissionResponse answer;
        *answer.mutable_userstate() = state;
        return CallScript().Answer(answer);
    }
    case Id::ClaimRewards:
    {
        frontend::ClaimRewardsResponse answer;
        answer.add_taskclaims()->set_taskid("task-0");
        *answer.mutable_userstate() = state;
        return CallScript().Answer(answer);
    }
    }
    return {};
}

const char* PathOf(Id id)
{
    switch (id)
    {
    case Id::FriendInvite:
        return "/frontend.Friend/FriendInvite";
    case Id::RespondFriendInvite:
        return "/frontend.Friend/RespondFriendInvite";
    case Id::RemoveFriend:
        return "/frontend.Friend/RemoveFriend";
    case Id::ListOnlineStatuses:
        return "/frontend.Friend/ListOnlineStatuses";
    case Id::SearchRunner:
        return "/frontend.Friend/SearchRunner";
    case Id::ListFriendInvites:
        return "/frontend.Friend/ListFriendInvites";
    case Id::CreateGroup:
        return "/frontend.Group/CreateGroup";
    case Id::Invite:
        return "/frontend.Group/Invite";
    case Id::RespondInvite:
        return "/frontend.Group/RespondInvite";
    case Id::ListInvites:
        return "/frontend.Group/ListInvites";
    case Id::LeaveGroup:
        return "/frontend.Group/LeaveGroup";
    case Id::Kick:
        return "/frontend.Group/Kick";
    case Id::GetMmrLeaderboard:
        return "/frontend.Leaderboard/GetMmrLeaderboard";
    case Id::ClaimMatchLootbox:
        return "/frontend.Lootbox/ClaimMatchLootbox";
    case Id::PostSingleModeRecord:
        return "/frontend.Map/PostSingleModeRecord";
    case Id::SaveMap:
        return "/frontend.Map/SaveMap";
    case Id::SubmitMap:
        return "/frontend.Map/SubmitMap";
    case Id::DeleteMap:
        return "/frontend.Map/DeleteMap";
    case Id::GetMap:
        return "/frontend.Map/GetMap";
    case Id::SearchMap:
        return "/frontend.Map/SearchMap";
    case Id::ListMyMaps:
        return "/frontend.Map/ListMyMaps";
    case Id::ListFeaturedMaps:
        return "/frontend.Map/ListFeaturedMaps";
    case Id::ListCommunityMaps:
        return "/frontend.Map/ListCommunityMaps";
    case Id::GetDailyPuzzle:
        return "/frontend.Map/GetDailyPuzzle";
    case Id::RerollMission:
        return "/frontend.Mission/RerollMission";
    case Id::ClaimRewards:
        return "/frontend.Reward/ClaimRewards";
    }
    return "";
}

// Whether the caller got something to use.
template <class T> Platform::Task<bool> Held(Platform::Task<std::unique_ptr<T>> call)
{
    const std::unique_ptr<T> result = co_await call;
    co_return result != nullptr;
}
template <class T> Platform::Task<bool> Held(Platform::Task<std::optional<T>> call)
{
    const std::optional<T> result = co_await call;
    co_return result.has_value();
}
template <class T> Platform::Task<bool> Held(Platform::Task<std::vector<T>> call)
{
    const std::vector<T> result = co_await call;
    co_return !result.empty();
}
Platform::Task<bool> Held(Platform::Task<std::shared_ptr<Engine::UserData>> call)
{
    const std::shared_ptr<Engine::UserData> result = co_await call;
    co_return result != nullptr;
}
Platform::Task<bool>
Held(Platform::Task<std::pair<std::int64_t, std::vector<commons::MmrLeaderboardEntry>>> call)
{
    const auto result = co_await call;
    co_return result.first != 0 || !result.second.empty();
}
Platform::Task<bool> Held(Platform::Task<std::pair<commons::MapEntry, DateTime>> call)
{
    const auto result = co_await call;
    co_return !result.first.mapname().empty();
}

Platform::Task<bool> Start(FrontendServiceClient& client, Id id, CancellationToken token)
{
    switch (id)
    {
    case Id::FriendInvite:
        return Held(client.FriendInvite("Ann#0001"));
    case Id::RespondFriendInvite:
        return Held(client.RespondFriendInvite("Ann#0001", true));
    case Id::RemoveFriend:
        return Held(client.RemoveFriend("Ann#0001"));
    case Id::ListOnlineStatuses:
        return Held(client.ListOnlineStatuses({"Ann#0001", "Bob#0002"}));
    case Id::SearchRunner:
        return Held(client.SearchRunner("Ann"));
    case Id::ListFriendInvites:
        return Held(client.ListFriendInvites());
    case Id::CreateGroup:
        return Held(client.CreateGroup("12345"));
    case Id::Invite:
        return Held(client.Invite("12345", "Ann#0001"));
    case Id::RespondInvite:
        return Held(client.RespondInvite("12345", true));
    case Id::ListInvites:
        return Held(client.ListInvites());
    case Id::LeaveGroup:
        return Held(client.LeaveGroup());
    case Id::Kick:
        return Held(client.Kick("Ann#0001"));
    case Id::GetMmrLeaderboard:
        return Held(client.GetMmrLeaderboard(true, token));
    case Id::ClaimMatchLootbox:
        return Held(client.ClaimMatchLootbox());
    case Id::PostSingleModeRecord:
        return Held(client.PostSingleModeRecord(MatchType::TimeAttack, "Vantrel-first", 12.5f, "3", token));
    case Id::SaveMap:
        return Held(client.SaveMap("hills", "TimeAttack", token));
    case Id::SubmitMap:
        return Held(client.SubmitMap("hills", token));
    case Id::DeleteMap:
        return Held(client.DeleteMap("hills", token));
    case Id::GetMap:
        return Held(client.GetMap("creator-1", "hills", token));
    case Id::SearchMap:
        return Held(client.SearchMap(frontend::MAP_NAME, "hi", token));
    case Id::ListMyMaps:
        return Held(client.ListMyMaps(token));
    case Id::ListFeaturedMaps:
        return Held(client.ListFeaturedMaps(token));
    case Id::ListCommunityMaps:
        return Held(client.ListCommunityMaps(token));
    case Id::GetDailyPuzzle:
        return Held(client.GetDailyPuzzle(token));
    case Id::RerollMission:
        return Held(client.RerollMission(2));
    case Id::ClaimRewards:
        return Held(client.ClaimRewards({"task-0", "task-1"}));
    }
    return Platform::Task<bool>::FromResult(false);
}

// ---- member × outcome ------------------------------------------------------------------------------------

enum class SocialOutcome
{
    Answer,        // the full answer
    ErrorStatus,   // NOT_FOUND "no such thing"
    EmptyAnswer,   // OK without a message
    RejectedState, // an account state without its profile (members that read one)
    Cancelled,     // the caller's token cancels the call while the server waits
    NoUser,        // nobody signed in
};

enum class SocialResult
{
    Value,       // something to use
    Empty,       // an empty result, no failure
    RpcError,    // the RpcException itself (NOT_FOUND)
    Cancelled,   // OperationCanceledException
    Auth,        // AuthenticationException "User is null"
    Conversion,  // UserStateConversionError
    CallFailure, // FrontendCallException
};

struct Row
{
    const char* name;
    Id id;
    SocialOutcome outcome;
    SocialResult result;
    LogType level; // of `line`
    std::string line;
    bool published = false; // the answer's account replaced the held one
    std::size_t sent = 1;   // calls the server received
};

constexpr LogType kInfo = LogType::Log;
constexpr LogType kWarning = LogType::Warning;
constexpr LogType kErrorLevel = LogType::Error;
const std::string kMapNotFound = R"(Status(StatusCode="NotFound", Detail="no such thing"))";

std::string Describe(const std::exception_ptr& failure)
{
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
}

class SocialMemberOutcome : public AccountCallsFixture, public ::testing::WithParamInterface<Row>
{
};

TEST_P(SocialMemberOutcome, GivesTheCallerItsResultKeepsOrReplacesTheAccountAndLogs)
{
    const Row& row = GetParam();
    if (row.outcome != SocialOutcome::NoUser)
    {
        SignIn();
    }
    holder.SetUserData(Account("RUN-OLD", 100.0f));
    journal.clear();
    const char* path = PathOf(row.id);
    switch (row.outcome)
    {
    case SocialOutcome::Answer:
    case SocialOutcome::NoUser:
        server.SetDefault(path, AnswerOf(row.id, NewState()));
        break;
    case SocialOutcome::ErrorStatus:
        server.SetDefault(path, CallScript().ReadAll().Fail(grpc::StatusCode::NOT_FOUND, "no such thing"));
        break;
    case SocialOutcome::EmptyAnswer:
        server.SetDefault(path, CallScript().AnswerNothing());
        break;
    case SocialOutcome::RejectedState:
        server.SetDefault(path, AnswerOf(row.id, commons::UserState()));
        break;
    case SocialOutcome::Cancelled:
        server.SetDefault(path, CallScript().WaitForCancel());
        break;
    }

    Platform::CancellationTokenSource source;
    Platform::Task<bool> call = Start(*client, row.id, source.Token());
    if (row.outcome == SocialOutcome::Cancelled)
    {
        ASSERT_TRUE(StepUntilTrue([&] { return !server.Calls(path).empty(); }));
        source.Cancel();
    }
    ASSERT_TRUE(StepUntilDone(call));

    switch (row.result)
    {
    case SocialResult::Value:
    case SocialResult::Empty:
        ASSERT_TRUE(call.IsCompletedSuccessfully()) << FailureOf(call);
        EXPECT_EQ(call.GetResult(), row.result == SocialResult::Value);
        break;
    case SocialResult::RpcError:
        try
        {
            std::rethrow_exception(call.Exception());
        }
        catch (const RpcException& error)
        {
            EXPECT_EQ(error.StatusCode(), grpc::StatusCode::NOT_FOUND);
            EXPECT_EQ(error.Detail(), "no such thing");
        }
        catch (...)
        {
            ADD_FAILURE() << "not the RpcException: " << Describe(call.Exception());
        }
        break;
    case SocialResult::Cancelled:
        ASSERT_TRUE(call.Exception());
        try
        {
            std::rethrow_exception(call.Exception());
        }
        catch (const Platform::OperationCanceledException&)
        {
        }
        catch (...)
        {
            ADD_FAILURE() << "not a cancellation: " << Describe(call.Exception());
        }
        break;
    case SocialResult::Auth:
        ASSERT_TRUE(call.Exception());
        try
        {
            std::rethrow_exception(call.Exception());
        }
        catch (const AuthenticationException& error)
        {
            EXPECT_STREQ(error.what(), "User is null");
        }
        catch (...)
        {
            ADD_FAILURE() << "not an AuthenticationException: " << Describe(call.Exception());
        }
        break;
    case SocialResult::Conversion:
        ASSERT_TRUE(call.Exception());
        try
        {
            std::rethrow_exception(call.Exception());
        }
        catch (const UserStateConversionError&)
        {
        }
        catch (...)
        {
            ADD_FAILURE() << "not a UserStateConversionError: " << Describe(call.Exception());
        }
        break;
    case SocialResult::CallFailure:
        ASSERT_TRUE(call.Exception());
        try
        {
            std::rethrow_exception(call.Exception());
        }
        catch (const FrontendCallException&)
        {
        }
        catch (...)
        {
            ADD_FAILURE() << "not a FrontendCallException: " << Describe(call.Exception());
        }
        break;
    }

    const auto calls = server.Calls(path);
    EXPECT_EQ(calls.size(), row.sent);
    if (row.outcome == SocialOutcome::Cancelled && !calls.empty())
    {
        EXPECT_TRUE(server.WaitUntil(
            [&](const std::vector<Vantrel::Testing::RecordedCall>& received)
            {
                return std::any_of(received.begin(), received.end(),
                                   [&](const auto& one) { return one.Method() == path && one.Cancelled(); });
            }));
    }
    EXPECT_EQ(HeldTag(), row.published ? "RUN-NEW" : "RUN-OLD");
    if (row.published)
    {
        ASSERT_FALSE(journal.empty());
        EXPECT_EQ(journal.back(), "UserDataSyncEvent RUN-NEW");
    }
    else
    {
        EXPECT_FALSE(AnythingPublished());
    }
    // The friend members' guard logs RPC failures only; a conversion's failure passes unlogged.
    if (row.result != SocialResult::RpcError)
    {
        EXPECT_FALSE(Logged("Failed to "));
    }
    if (row.id == Id::ClaimMatchLootbox)
    {
        EXPECT_TRUE(TaggedLogged(FrontendServiceClient::kLogTag, row.line)) << row.line;
    }
    else
    {
        EXPECT_TRUE(LoggedAt(row.level, row.line)) << row.line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Friends, SocialMemberOutcome,
    ::testing::Values(
        Row{"InviteAnswer", Id::FriendInvite, SocialOutcome::Answer, SocialResult::Value, kInfo,
            "Friend invite sent successfully to runner tag: Ann#0001: {}"},
        Row{"InviteError", Id::FriendInvite, SocialOutcome::ErrorStatus, SocialResult::RpcError, kErrorLevel,
            "Failed to send friend invite to runner tag: Ann#0001, Error: no such thing"},
        Row{"InviteEmpty", Id::FriendInvite, SocialOutcome::EmptyAnswer, SocialResult::Empty, kInfo,
            "Friend invite sent successfully to runner tag: Ann#0001: null"},
        // The friend members have no user check: the service decides.
        Row{"InviteNoUser", Id::FriendInvite, SocialOutcome::NoUser, SocialResult::Value, kInfo,
            "Inviting runner tag: Ann#0001 to be a friend"},
        Row{"RespondAnswer", Id::RespondFriendInvite, SocialOutcome::Answer, SocialResult::Value, kInfo,
            "Friends: FRIEND-1,FRIEND-2", true},
        Row{"RespondError", Id::RespondFriendInvite, SocialOutcome::ErrorStatus, SocialResult::RpcError,
            kErrorLevel,
            "Failed to respond to friend invite from runner tag: Ann#0001, Error: no such thing"},
        Row{"RespondEmpty", Id::RespondFriendInvite, SocialOutcome::EmptyAnswer, SocialResult::Conversion,
            kInfo, "Responding to friend invite from runner tag: Ann#0001, accept: True"},
        Row{"RespondRejected", Id::RespondFriendInvite, SocialOutcome::RejectedState,
            SocialResult::Conversion, kInfo,
            "Response to friend invite from runner tag: Ann#0001 was successful: "},
        Row{"RemoveAnswer", Id::RemoveFriend, SocialOutcome::Answer, SocialResult::Value, kInfo,
            "Friend with runner tag: Ann#0001 removed successfully: ", true},
        Row{"RemoveError", Id::RemoveFriend, SocialOutcome::ErrorStatus, SocialResult::RpcError, kErrorLevel,
            "Failed to remove friend with runner tag: Ann#0001, Error: no such thing"},
        Row{"RemoveRejected", Id::RemoveFriend, SocialOutcome::RejectedState, SocialResult::Conversion, kInfo,
            "Removing friend with runner tag: Ann#0001"},
        Row{"StatusesAnswer", Id::ListOnlineStatuses, SocialOutcome::Answer, SocialResult::Value, kInfo,
            "Online statuses retrieved successfully: "},
        Row{"StatusesError", Id::ListOnlineStatuses, SocialOutcome::ErrorStatus, SocialResult::RpcError,
            kErrorLevel, "Failed to retrieve online statuses, Error: no such thing"},
        Row{"StatusesEmpty", Id::ListOnlineStatuses, SocialOutcome::EmptyAnswer, SocialResult::Empty, kInfo,
            "Listing online statuses for runner tags"},
        Row{"SearchAnswer", Id::SearchRunner, SocialOutcome::Answer, SocialResult::Value, kInfo,
            "Search for runners with query: Ann completed successfully: "},
        Row{"SearchError", Id::SearchRunner, SocialOutcome::ErrorStatus, SocialResult::RpcError, kErrorLevel,
            "Failed to search for runners with query: Ann, Error: no such thing"},
        Row{"InvitesAnswer", Id::ListFriendInvites, SocialOutcome::Answer, SocialResult::Value, kInfo,
            "Successfully retrieved list of friend invites: {}"},
        Row{"InvitesError", Id::ListFriendInvites, SocialOutcome::ErrorStatus, SocialResult::RpcError,
            kErrorLevel, "Failed to retrieve list of friend invites, Error: no such thing"}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Party, SocialMemberOutcome,
    ::testing::Values(Row{"CreateAnswer", Id::CreateGroup, SocialOutcome::Answer, SocialResult::Value, kInfo,
                          "CreateGroup succeeded: 12345"},
                      Row{"CreateError", Id::CreateGroup, SocialOutcome::ErrorStatus, SocialResult::RpcError,
                          kErrorLevel, "CreateGroup encountered an error: " + kMapNotFound},
                      // An empty answer is an empty result, after the success line.
                      Row{"CreateEmpty", Id::CreateGroup, SocialOutcome::EmptyAnswer, SocialResult::Empty,
                          kErrorLevel, "CreateGroup task returned with null result"},
                      Row{"CreateNoUser", Id::CreateGroup, SocialOutcome::NoUser, SocialResult::Auth,
                          kWarning, "user is null; cannot create group", false, 0},
                      Row{"InviteAnswer", Id::Invite, SocialOutcome::Answer, SocialResult::Value, kInfo,
                          "Inviting runner: Ann#0001 to room: 12345"},
                      Row{"InviteError", Id::Invite, SocialOutcome::ErrorStatus, SocialResult::RpcError,
                          kInfo, "Inviting runner: Ann#0001 to room: 12345"},
                      Row{"RespondAnswer", Id::RespondInvite, SocialOutcome::Answer, SocialResult::Value,
                          kInfo, "Responding to invite for room: 12345, accept: True"},
                      Row{"RespondError", Id::RespondInvite, SocialOutcome::ErrorStatus,
                          SocialResult::RpcError, kInfo,
                          "Responding to invite for room: 12345, accept: True"},
                      Row{"ListAnswer", Id::ListInvites, SocialOutcome::Answer, SocialResult::Value, kInfo,
                          "Listing invites"},
                      Row{"ListEmpty", Id::ListInvites, SocialOutcome::EmptyAnswer, SocialResult::Empty,
                          kInfo, "Listing invites"},
                      Row{"LeaveAnswer", Id::LeaveGroup, SocialOutcome::Answer, SocialResult::Value, kInfo,
                          "Leaving group"},
                      Row{"LeaveError", Id::LeaveGroup, SocialOutcome::ErrorStatus, SocialResult::RpcError,
                          kInfo, "Leaving group"},
                      Row{"KickAnswer", Id::Kick, SocialOutcome::Answer, SocialResult::Value, kInfo,
                          "Kicking runner: Ann#0001"},
                      Row{"KickError", Id::Kick, SocialOutcome::ErrorStatus, SocialResult::RpcError, kInfo,
                          "Kicking runner: Ann#0001"}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    LeaderboardAndLootBox, SocialMemberOutcome,
    ::testing::Values(
        Row{"RankAnswer", Id::GetMmrLeaderboard, SocialOutcome::Answer, SocialResult::Value, kInfo,
            R"(GetMmrLeaderboard succeeded: friendsOnly:True | rank=4 | entries={"runnerTag":"Top#0001"})"},
        Row{"RankError", Id::GetMmrLeaderboard, SocialOutcome::ErrorStatus, SocialResult::RpcError, kInfo,
            "GetMmrLeaderboard in progress: friendsOnly=True"},
        Row{"RankEmpty", Id::GetMmrLeaderboard, SocialOutcome::EmptyAnswer, SocialResult::Empty, kInfo,
            "GetMmrLeaderboard succeeded: friendsOnly:True | rank=0 | entries="},
        Row{"RankCancelled", Id::GetMmrLeaderboard, SocialOutcome::Cancelled, SocialResult::Cancelled, kInfo,
            "GetMmrLeaderboard in progress: friendsOnly=True"},
        Row{"LootAnswer", Id::ClaimMatchLootbox, SocialOutcome::Answer, SocialResult::Value, kInfo,
            R"(ClaimMatchLootbox succeeded: {"claimedLootboxTaskId":"lootbox-7"})"},
        Row{"LootError", Id::ClaimMatchLootbox, SocialOutcome::ErrorStatus, SocialResult::RpcError, kInfo,
            "ClaimMatchLootbox in progress"},
        Row{"LootEmpty", Id::ClaimMatchLootbox, SocialOutcome::EmptyAnswer, SocialResult::Empty, kInfo,
            "ClaimMatchLootbox succeeded: null"}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Maps, SocialMemberOutcome,
    ::testing::Values(
        Row{"RecordAnswer", Id::PostSingleModeRecord, SocialOutcome::Answer, SocialResult::Value, kInfo,
            "PostSingleModeRecord succeeded: TimeAttack | Vantrel-first | 12.5 | "},
        Row{"RecordError", Id::PostSingleModeRecord, SocialOutcome::ErrorStatus, SocialResult::RpcError,
            kInfo, "PostSingleModeRecord in progress: TimeAttack | Vantrel-first | 12.5"},
        Row{"RecordEmpty", Id::PostSingleModeRecord, SocialOutcome::EmptyAnswer, SocialResult::Empty, kInfo,
            "PostSingleModeRecord succeeded: TimeAttack | Vantrel-first | 12.5 | null"},
        Row{"RecordCancelled", Id::PostSingleModeRecord, SocialOutcome::Cancelled, SocialResult::Cancelled,
            kInfo, "PostSingleModeRecord in progress: TimeAttack | Vantrel-first | 12.5"},
        Row{"SaveAnswer", Id::SaveMap, SocialOutcome::Answer, SocialResult::Value, kInfo,
            "SaveMap succeeded: hills"},
        Row{"SaveError", Id::SaveMap, SocialOutcome::ErrorStatus, SocialResult::Empty, kErrorLevel,
            "SaveMap failed: hills"},
        Row{"SaveEmpty", Id::SaveMap, SocialOutcome::EmptyAnswer, SocialResult::Empty, kErrorLevel,
            "SaveMap task returned with null result"},
        Row{"SaveCancelled", Id::SaveMap, SocialOutcome::Cancelled, SocialResult::Empty, kErrorLevel,
            "SaveMap was canceled."},
        Row{"SubmitAnswer", Id::SubmitMap, SocialOutcome::Answer, SocialResult::Value, kInfo,
            "SubmitMap succeeded: hills"},
        Row{"SubmitError", Id::SubmitMap, SocialOutcome::ErrorStatus, SocialResult::Empty, kErrorLevel,
            "SubmitMap encountered an error: " + kMapNotFound},
        Row{"SubmitCancelled", Id::SubmitMap, SocialOutcome::Cancelled, SocialResult::Empty, kErrorLevel,
            "SubmitMap was canceled."},
        Row{"DeleteAnswer", Id::DeleteMap, SocialOutcome::Answer, SocialResult::Value, kInfo,
            "DeleteMap succeeded: hills"},
        Row{"DeleteError", Id::DeleteMap, SocialOutcome::ErrorStatus, SocialResult::Empty, kErrorLevel,
            "DeleteMap encountered an error: " + kMapNotFound},
        Row{"DeleteEmpty", Id::DeleteMap, SocialOutcome::EmptyAnswer, SocialResult::Empty, kErrorLevel,
            "DeleteMap task returned with null result"},
        Row{"DeleteCancelled", Id::DeleteMap, SocialOutcome::Cancelled, SocialResult::Empty, kErrorLevel,
            "DeleteMap was canceled."},
        Row{"GetAnswer", Id::GetMap, SocialOutcome::Answer, SocialResult::Value, kInfo,
            "GetMap succeeded: creator-1 | hills"},
        Row{"GetError", Id::GetMap, SocialOutcome::ErrorStatus, SocialResult::CallFailure, kErrorLevel,
            "GetMap encountered an error: " + kMapNotFound},
        Row{"GetEmpty", Id::GetMap, SocialOutcome::EmptyAnswer, SocialResult::CallFailure, kErrorLevel,
            "GetMap task returned with null result"},
        Row{"GetCancelled", Id::GetMap, SocialOutcome::Cancelled, SocialResult::Cancelled, kErrorLevel,
            "GetMap was canceled."},
        Row{"SearchAnswer", Id::SearchMap, SocialOutcome::Answer, SocialResult::Value, kInfo,
            "SearchMap succeeded: 1"},
        Row{"SearchError", Id::SearchMap, SocialOutcome::ErrorStatus, SocialResult::RpcError, kInfo,
            "SearchMap in progress: MAP_NAME | hi"},
        Row{"SearchEmpty", Id::SearchMap, SocialOutcome::EmptyAnswer, SocialResult::CallFailure, kInfo,
            "SearchMap in progress: MAP_NAME | hi"},
        Row{"SearchCancelled", Id::SearchMap, SocialOutcome::Cancelled, SocialResult::Cancelled, kInfo,
            "SearchMap in progress: MAP_NAME | hi"},
        Row{"MineAnswer", Id::ListMyMaps, SocialOutcome::Answer, SocialResult::Value, kInfo,
            "ListMyMaps succeeded: 1"},
        Row{"MineError", Id::ListMyMaps, SocialOutcome::ErrorStatus, SocialResult::RpcError, kErrorLevel,
            "ListMyMaps encountered an error: " + kMapNotFound},
        Row{"MineEmpty", Id::ListMyMaps, SocialOutcome::EmptyAnswer, SocialResult::CallFailure, kErrorLevel,
            "ListMyMaps task returned with null result"},
        Row{"MineCancelled", Id::ListMyMaps, SocialOutcome::Cancelled, SocialResult::Cancelled, kInfo,
            "ListMyMaps was canceled."},
        Row{"FeaturedAnswer", Id::ListFeaturedMaps, SocialOutcome::Answer, SocialResult::Value, kInfo,
            "ListFeaturedMaps succeeded: 1"},
        Row{"FeaturedError", Id::ListFeaturedMaps, SocialOutcome::ErrorStatus, SocialResult::RpcError,
            kErrorLevel, "ListFeaturedMaps encountered an error: " + kMapNotFound},
        Row{"FeaturedCancelled", Id::ListFeaturedMaps, SocialOutcome::Cancelled, SocialResult::Cancelled,
            kInfo, "ListFeaturedMaps was canceled."},
        Row{"CommunityAnswer", Id::ListCommunityMaps, SocialOutcome::Answer, SocialResult::Value, kInfo,
            "ListCommunityMaps succeeded: 1"},
        Row{"CommunityEmpty", Id::ListCommunityMaps, SocialOutcome::EmptyAnswer, SocialResult::CallFailure,
            kErrorLevel, "ListCommunityMaps task returned with null result"},
        Row{"CommunityCancelled", Id::ListCommunityMaps, SocialOutcome::Cancelled, SocialResult::Cancelled,
            kInfo, "ListCommunityMaps was canceled."},
        Row{"DailyAnswer", Id::GetDailyPuzzle, SocialOutcome::Answer, SocialResult::Value, kInfo,
            "GetDailyPuzzle succeeded: Vantrel |   | daily | 2027-01-15T08:00:00.0000000Z"},
        Row{"DailyError", Id::GetDailyPuzzle, SocialOutcome::ErrorStatus, SocialResult::RpcError, kInfo,
            "GetDailyPuzzle in progress"},
        Row{"DailyEmpty", Id::GetDailyPuzzle, SocialOutcome::EmptyAnswer, SocialResult::CallFailure, kInfo,
            "GetDailyPuzzle in progress"},
        Row{"DailyCancelled", Id::GetDailyPuzzle, SocialOutcome::Cancelled, SocialResult::Cancelled, kInfo,
            "GetDailyPuzzle in progress"}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    MissionsAndRewards, SocialMemberOutcome,
    ::testing::Values(
        Row{"RerollAnswer", Id::RerollMission, SocialOutcome::Answer, SocialResult::Value, kInfo,
            "RerollMission 2 succeeded: daily-2", true},
        Row{"RerollError", Id::RerollMission, SocialOutcome::ErrorStatus, SocialResult::RpcError, kErrorLevel,
            "RerollMission encountered an error: " + kMapNotFound},
        Row{"RerollEmpty", Id::RerollMission, SocialOutcome::EmptyAnswer, SocialResult::CallFailure,
            kErrorLevel, "RerollMission task returned with null result"},
        Row{"RerollRejected", Id::RerollMission, SocialOutcome::RejectedState, SocialResult::Conversion,
            kInfo, "RerollMission in progress: 2"},
        Row{"ClaimAnswer", Id::ClaimRewards, SocialOutcome::Answer, SocialResult::Value, kInfo,
            "ClaimRewards succeeded: task-0,task-1 --- claimable: ", true},
        Row{"ClaimError", Id::ClaimRewards, SocialOutcome::ErrorStatus, SocialResult::RpcError, kErrorLevel,
            "ClaimRewards encountered an error: " + kMapNotFound},
        Row{"ClaimEmpty", Id::ClaimRewards, SocialOutcome::EmptyAnswer, SocialResult::Conversion, kErrorLevel,
            "ClaimRewards task returned with null result"},
        Row{"ClaimRejected", Id::ClaimRewards, SocialOutcome::RejectedState, SocialResult::Conversion, kInfo,
            "ClaimRewards in progress: task-0, task-1"},
        Row{"ClaimNoUser", Id::ClaimRewards, SocialOutcome::NoUser, SocialResult::Auth, kWarning,
            "user is null; cannot claim rewards", false, 0}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Engine::Testing
