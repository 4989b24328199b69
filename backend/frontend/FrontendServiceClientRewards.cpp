// The mission reroll and reward claim members of the frontend client.
#include "backend/auth/AuthManager.h"
#include "backend/frontend/FrontendServiceClient.h"
#include "backend/frontend/FrontendText.h"
#include "framework/tools/ArgumentOutOfRangeException.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/Debug.h"

#include <algorithm>

namespace Vantrel::Engine
{

namespace
{

using Member = FrontendMember;
constexpr Platform::LogType kError = Platform::LogType::Error;

// Both bounds are inclusive, so RerollMission takes 1 and 10 and refuses 0 and 11. The same two
// numbers stand in its exception text, which has to change with them.
constexpr std::int32_t kFirstMissionSlot = 1;
constexpr std::int32_t kLastMissionSlot = 10; // 1 to 5 daily missions, 6 to 10 pass missions

constexpr Member kRerollMission{
    .name = "RerollMission",
    .path = "/frontend.Mission/RerollMission",
    .wait = Member::Wait::Continuation,
    .publishesAccount = true,
    .inProgress = {"RerollMission in progress: {0}"},
    .success = {"RerollMission {0} succeeded: {1}"},
    .canceled = {"RerollMission was canceled."},
    .failed = {"RerollMission encountered an error: ", kError},
    .empty = {"RerollMission task returned with null result", kError},
    .emptyRaises = true,
};
// The success text takes three arguments in a fixed order, which ClaimRewards supplies: the ids
// asked for, then the claimable and the claimed ids of the account after the claim.
constexpr Member kClaimRewards{
    .name = "ClaimRewards",
    .path = "/frontend.Reward/ClaimRewards",
    .userCheck = Member::UserCheck::Fail,
    .userWarning = "user is null; cannot claim rewards",
    .wait = Member::Wait::Continuation,
    .publishesAccount = true,
    .inProgress = {"ClaimRewards in progress: {0}"},
    .success = {"ClaimRewards succeeded: {0} --- claimable: {1} | claimed: {2}"},
    .canceled = {"ClaimRewards was canceled."},
    .failed = {"ClaimRewards encountered an error: ", kError},
    .empty = {"ClaimRewards task returned with null result", kError},
};

// The answer's task claims for tasks that were asked for; any other is dropped and logged.
std::vector<frontend::TaskClaimEntry> AskedClaims(const frontend::ClaimRewardsResponse& answer,
                                                  const std::vector<std::string>& taskIds)
{
    // Order and repeats of the answer are kept. With "a" and "b" asked for and claims for "a", "c"
    // and "a" answered, the result holds both "a" claims, "c" is logged, and the absent "b" is not
    // reported.
    std::vector<frontend::TaskClaimEntry> claims;
    for (const frontend::TaskClaimEntry& claim : answer.taskclaims())
    {
        if (std::find(taskIds.begin(), taskIds.end(), claim.taskid()) == taskIds.end())
        {
            Platform::Debug::LogWarning("ClaimRewards dropped the claim of task \"" +
                                        FrontendText::Printable(claim.taskid()) +
                                        "\", which was not asked for");
            continue;
        }
        claims.push_back(claim);
    }
    return claims;
}

} // namespace

Platform::Task<std::shared_ptr<Engine::UserData>>
FrontendServiceClient::RerollMission(std::int32_t missionNumber)
{
    // Checked before a request is built, so a bad slot never reaches the backend. This is a
    // coroutine body, so the exception reaches the caller through the task and not from the call
    // itself.
    if (missionNumber < kFirstMissionSlot || missionNumber > kLastMissionSlot)
    {
        throw Tools::ArgumentOutOfRangeException("missionNumber", std::to_string(missionNumber),
                                                 "A mission slot is 1 to 10.");
    }
    frontend::RerollMissionRequest request;
    request.set_missionnumber(missionNumber);
    Platform::Task<std::unique_ptr<frontend::RerollMissionResponse>> call =
        Call<frontend::RerollMissionResponse>(kRerollMission, request, {missionNumber});
    const std::unique_ptr<frontend::RerollMissionResponse> response = co_await call;
    // The account is published before the success line is written, because that line reads the
    // slot's new task id from the published data.
    std::shared_ptr<Engine::UserData> userData = PublishAccount(StateOf(response));
    LogLine(kRerollMission, kRerollMission.success,
            {missionNumber, userData->GetDailyMission(missionNumber).TaskId});
    co_return userData;
}

Platform::Task<std::vector<frontend::TaskClaimEntry>>
FrontendServiceClient::ClaimRewards(std::vector<std::string> taskIds)
{
    frontend::ClaimRewardsRequest request;
    // The test guards the dereference: without a user the id stays at its protobuf default.
    // Refusing such a call is left to the UserCheck::Fail of kClaimRewards.
    if (_auth.User())
    {
        request.set_userid(_auth.User()->UserId);
    }
    // The ids are copied and not moved, since taskIds is read again after the await, by the filter
    // and by the log line.
    request.mutable_taskids()->Add(taskIds.begin(), taskIds.end());
    Platform::Task<std::unique_ptr<frontend::ClaimRewardsResponse>> call =
        Call<frontend::ClaimRewardsResponse>(kClaimRewards, request, {FrontendText::Joined(taskIds, ", ")});
    const std::unique_ptr<frontend::ClaimRewardsResponse> response = co_await call;
    const std::shared_ptr<Engine::UserData> userData = PublishAccount(StateOf(response));
    // The filter touches the returned list alone. The account has already been published from the
    // full answer, so a dropped claim does not undo anything there.
    std::vector<frontend::TaskClaimEntry> claims = AskedClaims(*response, taskIds);
    LogLine(kClaimRewards, kClaimRewards.success,
            {FrontendText::Joined(taskIds), FrontendText::Joined(userData->AllClaimableTaskIds()),
             FrontendText::Joined(userData->AllClaimedTaskIds())});
    co_return claims;
}

} // namespace Vantrel::Engine
