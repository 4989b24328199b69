/*
 * Draws one weekly milestone from the state its list passes in and claims it on a click.
 * UpdateData keeps the task and reward ids, which OnClickReward later puts in the request. The
 * slot does not mark itself as rewarded: the claim event asks the UIManager to refresh TasksUI.
 */
#include "ui/rewards/WeeklyMissionRewardSlotUI.h"

#include "data/tables/ContentDetailData.h"
#include "data/tables/DataManager.h"
#include "data/tables/RewardData.h"
#include "framework/display/AtlasManager.h"
#include "framework/ui/UIManager.h"
#include "ui/rewards/ClaimRewardRequest.h"
#include "ui/rewards/TasksUI.h"

#include <vector>

namespace Vantrel::UI::Lobby
{

namespace
{

void ShowObject(Platform::GameObject* object, bool shown)
{
    if (object != nullptr)
    {
        object->SetActive(shown);
    }
}

} // namespace

void WeeklyMissionRewardSlotUI::Awake()
{
    if (Platform::Button* reward = _btnReward.Get())
    {
        _rewardListener = reward->OnClick().AddListener([this] { OnClickReward(); });
        _wired = true;
    }
}

void WeeklyMissionRewardSlotUI::OnDestroy()
{
    // _wired records that Awake really added the listener, so an id that was never assigned is not
    // removed.
    if (Platform::Button* reward = _btnReward.Get(); reward != nullptr && _wired)
    {
        reward->OnClick().RemoveListener(_rewardListener);
    }
    _wired = false;
}

void WeeklyMissionRewardSlotUI::UpdateData(std::string taskId, std::string rewardId, bool unLocked,
                                           bool rewarded)
{
    ShowObject(_locked.Get(), !unLocked);
    ShowObject(_rewarded.Get(), rewarded);
    // Unlocked and not rewarded gives claimable; unlocked and rewarded shows the rewarded mark
    // with the button and effects off.
    const bool claimable = unLocked && !rewarded;
    if (Platform::Button* button = _btnReward.Get())
    {
        button->SetInteractable(claimable);
    }
    ShowObject(_claimableOverEffect.Get(), claimable);
    ShowObject(_claimableUnderEffect.Get(), claimable);
    _taskId = std::move(taskId);
    _rewardId = std::move(rewardId);

    const Engine::Data::DataStore& tables = Engine::Data::DataManager::Instance();
    // The parameter has been moved from by now, so the lookup uses the member. Find gives a
    // pointer to a table entry that may itself be empty, hence the two checks before each use.
    const auto* reward = tables.RewardData().Find(_rewardId);
    const auto* content =
        reward != nullptr && *reward != nullptr ? tables.ContentData().Find((*reward)->ContentId) : nullptr;
    if (Platform::Image* image = _rewardImage.Get())
    {
        const Core::AtlasManager* atlases = Core::AtlasManager::Current();
        image->SetSprite(content != nullptr && *content != nullptr && atlases != nullptr
                             ? atlases->GetSprite((*content)->IconPath)
                             : nullptr);
    }
}

void WeeklyMissionRewardSlotUI::OnClickReward()
{
    if (_taskId.empty())
    {
        return;
    }
    // The request keeps the task only while the account holds it claimable; the window is redrawn either way.
    if (Platform::Button* button = _btnReward.Get())
    {
        // Switched off before the request starts, so a second click does not send the same claim;
        // the next UpdateData decides its state again.
        button->SetInteractable(false);
    }
    auto request = Rewards::ClaimRewardRequest::Create();
    request
        ->SetClaimRewardContainers(
            {Rewards::ClaimRewardContainer(_taskId, std::vector<std::string>{_rewardId})})
        .AddOnClaimEvent(
            []
            {
                // The callback captures nothing of the slot, so it does not depend on the slot
                // still existing.
                if (Core::UIManager::HasInstance())
                {
                    Core::UIManager::Instance().RefreshUI<TasksUI>();
                }
            });
    Platform::Task<void> claim = request->ClaimRewards();
    claim.Forget();
}

} // namespace Vantrel::UI::Lobby
