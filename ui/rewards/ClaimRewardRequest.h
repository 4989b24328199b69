#pragma once

#include "data/tables/ContentType.h"
#include "platform/async/Task.h"
#include "ui/rewards/ClaimRewardContainer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::UI::Rewards
{

// Claims task rewards in one backend call and shows what they paid: loot boxes on the loot-box opening, the
// rest in the common reward popup once the boxes close. It keeps only tasks the account holds claimable; the
// callbacks run after every claim, whatever its outcome, and the claim leaves the request empty.
//
//   auto request = ClaimRewardRequest::Create();
//   request->SetClaimRewardContainers({ClaimRewardContainer(taskId, rewardIds)}).AddOnClaimEvent(redraw);
//   request->ClaimRewards().Forget();
//
// The running claim holds the request, so the builder may let go of it once the claim has started.
class ClaimRewardRequest : public std::enable_shared_from_this<ClaimRewardRequest>
{
public:
    static constexpr const char* kLogTag = "ClaimRewardRequest";
    using CallbackId = std::int32_t;

    static std::shared_ptr<ClaimRewardRequest> Create();

    // Adds each container whose task the account holds claimable and the request does not hold yet; the
    // others are skipped with a warning.
    ClaimRewardRequest& SetClaimRewardContainers(const std::vector<ClaimRewardContainer>& containers);
    // Content types left out of what is shown.
    ClaimRewardRequest& SetIgnoreContentTypes(const std::vector<Engine::Data::ContentType>& contentTypes);
    // Runs onClaimed after the claim, in the order added; id, when given, receives its handle for removal.
    ClaimRewardRequest& AddOnClaimEvent(std::function<void()> onClaimed, CallbackId* id = nullptr);
    ClaimRewardRequest& RemoveClaimEvent(CallbackId id);

    // Claims the tasks (also none), shows the rewards and runs the callbacks, then empties the request. No
    // failure leaves it: a failed call or a malformed answer is logged and ends as a claim that showed what
    // it had collected.
    Platform::Task<void> ClaimRewards();
    // Empties the tasks, the ignored types and the callbacks.
    void Clear();

    // The held task ids, in the order they were added.
    std::vector<std::string> TaskIds() const;
    bool IsEmpty() const { return _containers.empty(); }

private:
    ClaimRewardRequest() = default;

    const ClaimRewardContainer* Find(const std::string& taskId) const;
    void RunCallbacks();

    std::vector<ClaimRewardContainer> _containers;
    std::set<Engine::Data::ContentType> _ignoreContentTypes;
    std::vector<std::pair<CallbackId, std::function<void()>>> _onClaimed;
    CallbackId _nextCallbackId = 1;
};

} // namespace Vantrel::UI::Rewards
