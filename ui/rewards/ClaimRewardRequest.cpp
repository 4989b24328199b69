/*
 * Collects tasks to claim, sends them to the backend in one call and shows what they paid. A
 * request is filled through the chained setters and then run by ClaimRewards, which matches each
 * answered task to its container, sorts the rewards into loot boxes and common ones, opens the
 * fitting screen, runs the callbacks and clears the request. The containers must stay in place
 * while the call is awaited, because the answer is matched against them. Failures derived from
 * std::exception during the claim are logged, and the steps after it still run.
 */
#include "ui/rewards/ClaimRewardRequest.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "data/tables/DataManager.h"
#include "data/tables/LootBoxTierData.h"
#include "framework/debug/DebugPrint.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/ui/ILootBoxRewardUI.h"
#include "ui/CommonLoadingUI.h"
#include "ui/rewards/LootBoxReward.h"
#include "ui/rewards/RewardSlotData.h"
#include "ui/shop/CommonRewardPopupUI.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace Vantrel::UI::Rewards
{

namespace
{

// Without an account manager no task counts as claimable, so SetClaimRewardContainers then skips
// every container.
bool IsClaimable(const std::string& taskId)
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr && accounts->UserData().HasClaimable(taskId);
}

Engine::Data::LootBoxTier TierOf(int32_t contentId)
{
    const auto* row = Engine::Data::DataManager::Instance().LootBoxTierData().Find(contentId);
    // A missing row and an empty one both count as Common; the row pointer is tested before it is
    // dereferenced.
    return row == nullptr || *row == nullptr ? Engine::Data::LootBoxTier::Common : (*row)->Tier;
}

std::string Joined(const std::vector<std::string>& items, const char* separator)
{
    std::string text;
    for (const std::string& item : items)
    {
        // The test is on the text so far, not on the position: "a" and "b" give "a,b", while an
        // empty first item adds no separator.
        if (!text.empty())
        {
            text += separator;
        }
        text += item;
    }
    return text;
}

} // namespace

// ClaimRewards calls shared_from_this, which throws std::bad_weak_ptr unless a shared_ptr already
// owns the object, so a request is handed out in one from the start.
std::shared_ptr<ClaimRewardRequest> ClaimRewardRequest::Create()
{
    return std::shared_ptr<ClaimRewardRequest>(new ClaimRewardRequest());
}

ClaimRewardRequest&
ClaimRewardRequest::SetClaimRewardContainers(const std::vector<ClaimRewardContainer>& containers)
{
    for (const ClaimRewardContainer& container : containers)
    {
        // Adds to what is already set, and the first container for a task wins: given A, A and an
        // unclaimable B, only the first A is kept. Find also sees containers added earlier in this
        // loop, which is what catches the repeat.
        if (!IsClaimable(container.TaskId()) || Find(container.TaskId()) != nullptr)
        {
            Core::DebugPrint::LogWarning(kLogTag,
                                         "Can't set TaskId '" + container.TaskId() +
                                             "', it's not claimable or already set to RewardClaimBuilder");
            continue;
        }
        _containers.push_back(container);
    }
    return *this;
}

ClaimRewardRequest&
ClaimRewardRequest::SetIgnoreContentTypes(const std::vector<Engine::Data::ContentType>& contentTypes)
{
    _ignoreContentTypes.insert(contentTypes.begin(), contentTypes.end());
    return *this;
}

ClaimRewardRequest& ClaimRewardRequest::AddOnClaimEvent(std::function<void()> onClaimed, CallbackId* id)
{
    // Ids only count up and Clear does not reset them, so an old id does not match a callback
    // added later.
    const CallbackId added = _nextCallbackId++;
    _onClaimed.emplace_back(added, std::move(onClaimed));
    if (id != nullptr)
    {
        *id = added;
    }
    return *this;
}

ClaimRewardRequest& ClaimRewardRequest::RemoveClaimEvent(CallbackId id)
{
    std::erase_if(_onClaimed, [id](const auto& entry) { return entry.first == id; });
    return *this;
}

void ClaimRewardRequest::Clear()
{
    Core::DebugPrint::Log(kLogTag, "Clear");
    _containers.clear();
    _ignoreContentTypes.clear();
    _onClaimed.clear();
}

std::vector<std::string> ClaimRewardRequest::TaskIds() const
{
    std::vector<std::string> ids;
    ids.reserve(_containers.size());
    for (const ClaimRewardContainer& container : _containers)
    {
        ids.push_back(container.TaskId());
    }
    return ids;
}

// The result points into _containers and is valid only until that list changes.
const ClaimRewardContainer* ClaimRewardRequest::Find(const std::string& taskId) const
{
    const auto found = std::find_if(_containers.begin(), _containers.end(),
                                    [&](const ClaimRewardContainer& c) { return c.TaskId() == taskId; });
    return found == _containers.end() ? nullptr : &*found;
}

void ClaimRewardRequest::RunCallbacks()
{
    // A callback may build a new claim on this request: run the ones held now, then empty it.
    const auto callbacks = std::move(_onClaimed);
    _onClaimed.clear();
    for (const auto& [id, callback] : callbacks)
    {
        // AddOnClaimEvent accepts an empty function, and calling one would throw
        // std::bad_function_call.
        if (callback)
        {
            callback();
        }
    }
}

Platform::Task<void> ClaimRewardRequest::ClaimRewards()
{
    // The claim keeps the request alive until its end.
    const std::shared_ptr<ClaimRewardRequest> self = shared_from_this();
    const std::vector<std::string> taskIds = TaskIds();
    Core::DebugPrint::Log(kLogTag, Joined(taskIds, ","));

    // Declared outside the try, so rewards gathered before a failure are still there to show: if
    // the second of two answered tasks throws, the first one's rewards remain in these lists.
    std::vector<ILootBoxRewardUI::Box> lootBoxes;
    std::vector<RewardSlotData> commonRewards;
    CommonLoadingUI::Open();
    try
    {
        auto* client =
            dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
        if (client == nullptr)
        {
            throw std::runtime_error("no frontend client");
        }
        Platform::Task<std::vector<frontend::TaskClaimEntry>> call = client->ClaimRewards(taskIds);
        const std::vector<frontend::TaskClaimEntry> claimed = co_await call;
        std::vector<std::string> described;
        for (const frontend::TaskClaimEntry& entry : claimed)
        {
            described.push_back(entry.ShortDebugString());
        }
        Core::DebugPrint::Log(kLogTag, "Claimed rewards : " + Joined(described, ", "));
        for (const frontend::TaskClaimEntry& entry : claimed)
        {
            const ClaimRewardContainer* container = Find(entry.taskid());
            if (container == nullptr)
            {
                throw std::out_of_range("the answer names the task '" + entry.taskid() +
                                        "' that was not asked for");
            }
            for (const ContentAmountPair& pair : container->ContentAmountPairs())
            {
                // Checked before the ignore list, which needs the content's type.
                if (pair.ContentData() == nullptr)
                {
                    throw std::invalid_argument("the task '" + entry.taskid() +
                                                "' pays a reward without content");
                }
                const Engine::Data::ContentType type = pair.ContentData()->ContentType;
                // Ignoring affects the display only: the task itself was part of the claim already
                // sent.
                if (_ignoreContentTypes.contains(type))
                {
                    continue;
                }
                if (type != Engine::Data::ContentType::LootBox)
                {
                    commonRewards.emplace_back(*pair.ContentData(), pair.Amount());
                    continue;
                }
                // The box's contents are every entry the answer gives for the task; a content id that does
                // not read fails the claim here, before anything is shown of it.
                std::vector<frontend::RewardClaimEntry> contents(entry.rewardclaims().begin(),
                                                                 entry.rewardclaims().end());
                // Built before the next line moves contents away.
                const LootBoxReward box(TierOf(pair.ContentData()->ID), contents);
                lootBoxes.push_back(ILootBoxRewardUI::Box{box.Tier(), std::move(contents)});
            }
        }
    }
    catch (const std::exception& error)
    {
        Core::DebugPrint::LogError(kLogTag,
                                   std::string("Error occured while claiming rewards : ") + error.what());
    }
    // Reached after the catch as well, so a failed claim does not leave the loading screen up.
    CommonLoadingUI::Close();

    if (!lootBoxes.empty())
    {
        ILootBoxRewardUI* screen = ILootBoxRewardUI::Instance();
        if (screen == nullptr)
        {
            Core::DebugPrint::LogWarning(kLogTag, "the loot-box opening is not loaded");
        }
        else if (!commonRewards.empty())
        {
            // The popup is passed as a callback instead of being opened here, so this code does
            // not put both screens up at once. The rewards move into the callback because it may
            // outlive this coroutine.
            screen->Open(std::move(lootBoxes),
                         [rewards = std::move(commonRewards)] { CommonRewardPopupUI::Open(rewards); });
        }
        else
        {
            // The size is read before the list is moved away on the next line.
            Core::DebugPrint::Log(kLogTag, "LootBoxRewardUI.Open : " + std::to_string(lootBoxes.size()));
            screen->Open(std::move(lootBoxes), {});
        }
    }
    else if (!commonRewards.empty())
    {
        Core::DebugPrint::Log(kLogTag, "CommonRewardPopupUI.Open : " + std::to_string(commonRewards.size()));
        CommonRewardPopupUI::Open(commonRewards);
    }
    Core::DebugPrint::Log(kLogTag, "OnClaimed.Invoke");
    // Runs after a failed claim too, so a callback cannot take its call as proof that rewards were
    // paid.
    RunCallbacks();
    Clear();
}

} // namespace Vantrel::UI::Rewards
