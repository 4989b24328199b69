// The friend, party, rank leaderboard and match loot-box members of the frontend client.
#include "backend/auth/AuthManager.h"
#include "backend/frontend/FrontendServiceClient.h"
#include "backend/frontend/FrontendText.h"
#include "framework/tools/CompositeFormat.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/Debug.h"

namespace Vantrel::Engine
{

namespace
{

using Member = FrontendMember;
constexpr Platform::LogType kError = Platform::LogType::Error;

// The texts draw on two argument lists. The progress text is filled from the list given to Call,
// here just the tag, while the success text gets its own list from LogLine, with the answer as
// {1}. A placeholder added to one text needs its value in the matching list.
constexpr Member kFriendInvite{
    .name = "FriendInvite",
    .path = "/frontend.Friend/FriendInvite",
    .wait = Member::Wait::Guard,
    .inProgress = {"Inviting runner tag: {0} to be a friend"},
    .success = {"Friend invite sent successfully to runner tag: {0}: {1}"},
    .failed = {"Failed to send friend invite to runner tag: {0}, Error: ", kError},
    .nothing = Member::Nothing::Empty,
};
// Marked as publishing the account because the answer carries a user state that
// RespondFriendInvite hands to PublishAccount. Unlike kFriendInvite it does not choose
// Nothing::Empty, as the member needs that state to go on.
constexpr Member kRespondFriendInvite{
    .name = "RespondFriendInvite",
    .path = "/frontend.Friend/RespondFriendInvite",
    .wait = Member::Wait::Guard,
    .publishesAccount = true,
    .inProgress = {"Responding to friend invite from runner tag: {0}, accept: {1}"},
    .success = {"Response to friend invite from runner tag: {0} was successful: {1}"},
    .failed = {"Failed to respond to friend invite from runner tag: {0}, Error: ", kError},
};
constexpr Member kRemoveFriend{
    .name = "RemoveFriend",
    .path = "/frontend.Friend/RemoveFriend",
    .wait = Member::Wait::Guard,
    .publishesAccount = true,
    .inProgress = {"Removing friend with runner tag: {0}"},
    .success = {"Friend with runner tag: {0} removed successfully: {1}"},
    .failed = {"Failed to remove friend with runner tag: {0}, Error: ", kError},
};
// The progress text has no placeholder and Call gets an empty list, so the tags asked for do not
// show up in that line.
constexpr Member kListOnlineStatuses{
    .name = "ListOnlineStatuses",
    .path = "/frontend.Friend/ListOnlineStatuses",
    .wait = Member::Wait::Guard,
    .inProgress = {"Listing online statuses for runner tags"},
    .success = {"Online statuses retrieved successfully: {0}"},
    .failed = {"Failed to retrieve online statuses, Error: ", kError},
    .nothing = Member::Nothing::Empty,
};
constexpr Member kSearchRunner{
    .name = "SearchRunner",
    .path = "/frontend.Friend/SearchRunner",
    .wait = Member::Wait::Guard,
    .inProgress = {"Searching for runner with query: {0}"},
    .success = {"Search for runners with query: {0} completed successfully: {1}"},
    .failed = {"Failed to search for runners with query: {0}, Error: ", kError},
    .nothing = Member::Nothing::Empty,
};
constexpr Member kListFriendInvites{
    .name = "ListFriendInvites",
    .path = "/frontend.Friend/ListFriendInvites",
    .wait = Member::Wait::Guard,
    .inProgress = {"Requesting list of friend invites"},
    .success = {"Successfully retrieved list of friend invites: {0}"},
    .failed = {"Failed to retrieve list of friend invites, Error: ", kError},
    .nothing = Member::Nothing::Empty,
};

// The one descriptor among these social members that demands a signed-in user; without one the
// call fails with the warning given here. It also has texts of its own for a cancelled call and
// for a null result.
constexpr Member kCreateGroup{
    .name = "CreateGroup",
    .path = "/frontend.Group/CreateGroup",
    .userCheck = Member::UserCheck::Fail,
    .userWarning = "user is null; cannot create group",
    .wait = Member::Wait::Continuation,
    .inProgress = {"CreateGroup in progress: {0}"},
    .success = {"CreateGroup succeeded: {0}"},
    .canceled = {"CreateGroup was canceled."},
    .failed = {"CreateGroup encountered an error: ", kError},
    .empty = {"CreateGroup task returned with null result", kError},
    .nothing = Member::Nothing::Empty,
};
// The placeholders are out of order on purpose of the sentence: Invite passes the room first and
// the tag second, so room "r1" and tag "ann" read "Inviting runner: ann to room: r1". There is no
// success text, since Invite hands back the task of Call and writes no line after it.
constexpr Member kInvite{
    .name = "Invite",
    .path = "/frontend.Group/Invite",
    .inProgress = {"Inviting runner: {1} to room: {0}"},
    .nothing = Member::Nothing::Empty,
};
constexpr Member kRespondInvite{
    .name = "RespondInvite",
    .path = "/frontend.Group/RespondInvite",
    .inProgress = {"Responding to invite for room: {0}, accept: {1}"},
    .nothing = Member::Nothing::Empty,
};
constexpr Member kListInvites{
    .name = "ListInvites",
    .path = "/frontend.Group/ListInvites",
    .inProgress = {"Listing invites"},
    .nothing = Member::Nothing::Empty,
};
constexpr Member kLeaveGroup{
    .name = "LeaveGroup",
    .path = "/frontend.Group/LeaveGroup",
    .inProgress = {"Leaving group"},
    .nothing = Member::Nothing::Empty,
};
constexpr Member kKick{
    .name = "Kick",
    .path = "/frontend.Group/Kick",
    .inProgress = {"Kicking runner: {0}"},
    .nothing = Member::Nothing::Empty,
};

// takesToken goes with the cancellation token that GetMmrLeaderboard passes as the last argument
// of Call; the other members here pass none.
constexpr Member kGetMmrLeaderboard{
    .name = "GetMmrLeaderboard",
    .path = "/frontend.Leaderboard/GetMmrLeaderboard",
    .takesToken = true,
    .inProgress = {"GetMmrLeaderboard in progress: friendsOnly={0}"},
    .success = {"GetMmrLeaderboard succeeded: friendsOnly:{0} | rank={1} | entries={2}"},
    .nothing = Member::Nothing::Empty,
};
constexpr Member kClaimMatchLootbox{
    .name = "ClaimMatchLootbox",
    .path = "/frontend.Lootbox/ClaimMatchLootbox",
    .logTag = FrontendServiceClient::kLogTag,
    .inProgress = {"ClaimMatchLootbox in progress"},
    .success = {"{0} succeeded: {1}"},
    .nothing = Member::Nothing::Empty,
};

// The statuses paired with the asked tags by position: one per tag, a missing one offline without a room.
void PairStatuses(frontend::ListOnlineStatusesResponse& answer, const std::vector<std::string>& runnerTags)
{
    // Pairing goes by position alone: the tags inside the answer are not compared with the ones
    // asked for. Just the length is put right, and an answer of equal length passes through
    // unchanged.
    auto& statuses = *answer.mutable_statuses();
    // Protobuf counts repeated fields in int, so the size is converted once here, and the
    // comparisons and subtractions below stay signed.
    const int asked = static_cast<int>(runnerTags.size());
    const int answered = statuses.size();
    if (answered > asked)
    {
        Platform::Debug::LogWarning(Tools::CompositeFormat::Format(
            "ListOnlineStatuses answered {0} statuses for {1} runner tags; the {2} extra are dropped",
            answered, asked, answered - asked));
        // Cut from the end, so the statuses that stay keep their positions. With 3 tags and 5
        // statuses this removes 2 entries from index 3 on.
        statuses.DeleteSubrange(asked, answered - asked);
    }
    else if (answered < asked)
    {
        Platform::Debug::LogWarning(Tools::CompositeFormat::Format(
            "ListOnlineStatuses answered {0} statuses for {1} runner tags; the {2} missing read as offline",
            answered, asked, asked - answered));
        // Starts at the first position without an answer. With 3 tags and 1 status it adds entries
        // for the tags at index 1 and 2, and the status at index 0 stays as it came.
        for (int index = answered; index < asked; ++index)
        {
            frontend::OnlineStatus& missing = *statuses.Add();
            missing.set_runnertag(runnerTags[static_cast<std::size_t>(index)]);
            missing.set_status(frontend::PING_OFFLINE);
        }
    }
}

} // namespace

// Sends the invite, waits, logs the answer and passes its ownership to the caller. The tag is
// taken by value because it is used again after the await, when a reference to the caller's string
// might no longer be valid.
Platform::Task<std::unique_ptr<frontend::FriendInviteResponse>>
FrontendServiceClient::FriendInvite(std::string runnerTag)
{
    frontend::FriendInviteRequest request;
    request.set_runnertag(runnerTag);
    Platform::Task<std::unique_ptr<frontend::FriendInviteResponse>> call =
        Call<frontend::FriendInviteResponse>(kFriendInvite, request, {runnerTag});
    std::unique_ptr<frontend::FriendInviteResponse> response = co_await call;
    LogLine(kFriendInvite, kFriendInvite.success, {runnerTag, FrontendText::Of(response)});
    co_return response;
}

// Accepts or declines an invite, depending on the flag, then installs the account state that came
// with the answer.
Platform::Task<std::unique_ptr<frontend::RespondFriendInviteResponse>>
FrontendServiceClient::RespondFriendInvite(std::string runnerTag, bool accept)
{
    frontend::RespondFriendInviteRequest request;
    request.set_runnertag(runnerTag);
    request.set_accept(accept);
    Platform::Task<std::unique_ptr<frontend::RespondFriendInviteResponse>> call =
        Call<frontend::RespondFriendInviteResponse>(kRespondFriendInvite, request, {runnerTag, accept});
    std::unique_ptr<frontend::RespondFriendInviteResponse> response = co_await call;
    // Logged before the account is published: a state that does not convert makes PublishAccount
    // throw, and the answer is then already in the log.
    LogLine(kRespondFriendInvite, kRespondFriendInvite.success, {runnerTag, FrontendText::Of(response)});
    const std::shared_ptr<Engine::UserData> userData = PublishAccount(StateOf(response));
    // Read from the published account and not from the answer, so the line shows the friend list
    // as it stands after the change.
    Platform::Debug::Log("Friends: " + FrontendText::Joined(userData->FriendRunnerTags));
    co_return response;
}

// Takes the same path as RespondFriendInvite: the answer is logged, its account state published,
// and the resulting friend list written out. A failure in publishing reaches the caller even
// though the backend has already answered the removal.
Platform::Task<std::unique_ptr<frontend::RemoveFriendResponse>>
FrontendServiceClient::RemoveFriend(std::string runnerTag)
{
    frontend::RemoveFriendRequest request;
    request.set_runnertag(runnerTag);
    Platform::Task<std::unique_ptr<frontend::RemoveFriendResponse>> call =
        Call<frontend::RemoveFriendResponse>(kRemoveFriend, request, {runnerTag});
    std::unique_ptr<frontend::RemoveFriendResponse> response = co_await call;
    LogLine(kRemoveFriend, kRemoveFriend.success, {runnerTag, FrontendText::Of(response)});
    const std::shared_ptr<Engine::UserData> userData = PublishAccount(StateOf(response));
    Platform::Debug::Log("Friends: " + FrontendText::Joined(userData->FriendRunnerTags));
    co_return response;
}

Platform::Task<std::unique_ptr<frontend::ListOnlineStatusesResponse>>
FrontendServiceClient::ListOnlineStatuses(std::vector<std::string> runnerTags)
{
    // Nothing asked means nothing sent: the caller gets an empty message, not null, and no log
    // line is written.
    if (runnerTags.empty())
    {
        co_return std::make_unique<frontend::ListOnlineStatusesResponse>();
    }
    frontend::ListOnlineStatusesRequest request;
    // Copied and not moved, since PairStatuses needs the tags again once the answer is there.
    request.mutable_runnertags()->Add(runnerTags.begin(), runnerTags.end());
    Platform::Task<std::unique_ptr<frontend::ListOnlineStatusesResponse>> call =
        Call<frontend::ListOnlineStatusesResponse>(kListOnlineStatuses, request, {});
    std::unique_ptr<frontend::ListOnlineStatusesResponse> response = co_await call;
    // A null answer is passed on as it is. Otherwise the answer holds exactly one status per tag
    // from here on, so a caller may walk both lists with one index; for 4 tags there are 4
    // statuses, whatever the backend sent.
    if (response)
    {
        PairStatuses(*response, runnerTags);
    }
    // Written after the pairing, so the line shows what the caller receives, added offline entries
    // included.
    LogLine(kListOnlineStatuses, kListOnlineStatuses.success, {FrontendText::Of(response)});
    co_return response;
}

// The query goes out as given, with no trimming or check for an empty one, and it appears in both
// the progress and the success line.
Platform::Task<std::unique_ptr<frontend::SearchRunnerResponse>>
FrontendServiceClient::SearchRunner(std::string query)
{
    frontend::SearchRunnerRequest request;
    request.set_query(query);
    Platform::Task<std::unique_ptr<frontend::SearchRunnerResponse>> call =
        Call<frontend::SearchRunnerResponse>(kSearchRunner, request, {query});
    std::unique_ptr<frontend::SearchRunnerResponse> response = co_await call;
    LogLine(kSearchRunner, kSearchRunner.success, {query, FrontendText::Of(response)});
    co_return response;
}

// There is nothing to fill in, so a default request is passed as a temporary and the argument list
// for the progress text is empty.
Platform::Task<std::unique_ptr<frontend::ListFriendInvitesResponse>>
FrontendServiceClient::ListFriendInvites()
{
    Platform::Task<std::unique_ptr<frontend::ListFriendInvitesResponse>> call =
        Call<frontend::ListFriendInvitesResponse>(kListFriendInvites, frontend::ListFriendInvitesRequest(),
                                                  {});
    std::unique_ptr<frontend::ListFriendInvitesResponse> response = co_await call;
    LogLine(kListFriendInvites, kListFriendInvites.success, {FrontendText::Of(response)});
    co_return response;
}

// The caller chooses the room id, while the udid comes from the auth manager. The request is
// filled before Call applies the user check of kCreateGroup, so Uid() is read even when that check
// then refuses the call.
Platform::Task<std::unique_ptr<frontend::CreateGroupResponse>>
FrontendServiceClient::CreateGroup(std::string roomId)
{
    frontend::CreateGroupRequest request;
    request.set_roomid(roomId);
    request.set_udid(_auth.Uid());
    Platform::Task<std::unique_ptr<frontend::CreateGroupResponse>> call =
        Call<frontend::CreateGroupResponse>(kCreateGroup, request, {roomId});
    std::unique_ptr<frontend::CreateGroupResponse> response = co_await call;
    // Logs the room id that was asked for and nothing from the answer, so the line does not depend
    // on the response.
    LogLine(kCreateGroup, kCreateGroup.success, {roomId});
    co_return response;
}

// Not a coroutine: it returns the task of Call directly, and the answer or failure reaches the
// caller without a step in between. The request is a local that is gone once this returns, so Call
// must not hold on to a reference to it. Work to be done after the answer would need the co_await
// form of CreateGroup.
Platform::Task<std::unique_ptr<frontend::InviteResponse>> FrontendServiceClient::Invite(std::string roomId,
                                                                                        std::string runnerTag)
{
    frontend::InviteRequest request;
    request.set_roomid(roomId);
    request.set_runnertag(runnerTag);
    return Call<frontend::InviteResponse>(kInvite, request, {roomId, runnerTag});
}

// Answers a group invite by its room id, where RespondFriendInvite goes by runner tag. It
// publishes no account state and passes on the task of Call, with the same rule for the local
// request as in Invite.
Platform::Task<std::unique_ptr<frontend::RespondInviteResponse>>
FrontendServiceClient::RespondInvite(std::string roomId, bool accept)
{
    frontend::RespondInviteRequest request;
    request.set_roomid(roomId);
    request.set_accept(accept);
    return Call<frontend::RespondInviteResponse>(kRespondInvite, request, {roomId, accept});
}

Platform::Task<std::unique_ptr<frontend::ListInvitesResponse>> FrontendServiceClient::ListInvites()
{
    return Call<frontend::ListInvitesResponse>(kListInvites, frontend::ListInvitesRequest(), {});
}

// The request is sent empty: neither the room nor the player is named in it, so the caller has no
// way to choose which group is left.
Platform::Task<std::unique_ptr<frontend::LeaveGroupResponse>> FrontendServiceClient::LeaveGroup()
{
    return Call<frontend::LeaveGroupResponse>(kLeaveGroup, frontend::LeaveGroupRequest(), {});
}

// Names just the runner to remove. The room is not part of the request, unlike in Invite, which
// sends both.
Platform::Task<std::unique_ptr<frontend::KickResponse>> FrontendServiceClient::Kick(std::string runnerTag)
{
    frontend::KickRequest request;
    request.set_runnertag(runnerTag);
    return Call<frontend::KickResponse>(kKick, request, {runnerTag});
}

// Gives the player's own rank and the entries in the order of the answer. A null answer gives rank
// 0 and no entries, which a caller cannot tell from an answer that really says so.
Platform::Task<std::pair<std::int64_t, std::vector<commons::MmrLeaderboardEntry>>>
FrontendServiceClient::GetMmrLeaderboard(bool friendsOnly, Platform::CancellationToken token)
{
    frontend::GetMmrLeaderboardRequest request;
    request.set_friendsonly(friendsOnly);
    // The token is moved into Call, so it must not be used in this method after this statement.
    Platform::Task<std::unique_ptr<frontend::GetMmrLeaderboardResponse>> call =
        Call<frontend::GetMmrLeaderboardResponse>(kGetMmrLeaderboard, request, {friendsOnly},
                                                  std::move(token));
    const std::unique_ptr<frontend::GetMmrLeaderboardResponse> response = co_await call;
    std::pair<std::int64_t, std::vector<commons::MmrLeaderboardEntry>> ranking{0, {}};
    if (response)
    {
        ranking.first = response->myrank();
        // The entries are copied, because the response they belong to is freed when the coroutine
        // ends.
        ranking.second.assign(response->leaderboard().begin(), response->leaderboard().end());
    }
    // These texts serve the log line below and are built on every call, one per entry; the
    // returned ranking does not depend on them.
    std::vector<std::string> entries;
    for (const auto& entry : ranking.second)
    {
        entries.push_back(FrontendText::Of(entry));
    }
    LogLine(kGetMmrLeaderboard, kGetMmrLeaderboard.success,
            {friendsOnly, ranking.first, FrontendText::Joined(entries)});
    co_return ranking;
}

// Returns the answer untouched. No account state is published here, and the descriptor does not
// announce one, so a caller that shows account data has to refresh it in another way.
Platform::Task<std::unique_ptr<frontend::ClaimMatchLootboxResponse>>
FrontendServiceClient::ClaimMatchLootbox()
{
    Platform::Task<std::unique_ptr<frontend::ClaimMatchLootboxResponse>> call =
        Call<frontend::ClaimMatchLootboxResponse>(kClaimMatchLootbox, frontend::ClaimMatchLootboxRequest(),
                                                  {});
    std::unique_ptr<frontend::ClaimMatchLootboxResponse> response = co_await call;
    // The success text begins with a placeholder for the member's name, which is taken from the
    // descriptor so that the two cannot differ.
    LogLine(kClaimMatchLootbox, kClaimMatchLootbox.success,
            {kClaimMatchLootbox.name, FrontendText::Of(response)});
    co_return response;
}

} // namespace Vantrel::Engine
