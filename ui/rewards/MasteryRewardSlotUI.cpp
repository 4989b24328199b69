/*
 * Draws one reward record and runs the claim started by its button. ApplyData and the end of a
 * claim both draw through ShowRewardInfo, which hands the widgets to a LevelRewardSlotView. The
 * claim is a coroutine, so the slot may be destroyed or given another record before it resumes;
 * the record and a Ref to the slot are held across the wait for that reason.
 */
#include "ui/rewards/MasteryRewardSlotUI.h"

#include "framework/ui/UIManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "ui/rewards/ClaimRewardRequest.h"
#include "ui/rewards/MasteryLevelRewardUI.h"

namespace Vantrel::UI::Rewards
{

void MasteryRewardSlotUI::Awake()
{
    if (Platform::Button* button = _btnGetReward.Get())
    {
        _claimListener = button->OnClick().AddListener([this] { OnClickGetReward().Forget(); });
        _listening = true;
    }
}

void MasteryRewardSlotUI::OnDestroy()
{
    // _listening tells whether _claimListener holds an id from AddListener; without it a slot that
    // never subscribed would try to remove a default id.
    if (Platform::Button* button = _btnGetReward.Get(); button != nullptr && _listening)
    {
        button->OnClick().RemoveListener(_claimListener);
    }
    _listening = false;
}

LevelRewardSlotView MasteryRewardSlotUI::View() const
{
    LevelRewardSlotView view;
    view.textTargetExp = _textTarget;
    view.textLevel = _textLevel;
    view.textRewardAmount = _textRewardAmount;
    view.imageRewardIcon = _imageRewardIcon;
    view.layerClaimed = _layerClaimed;
    view.layerLocked = _layerLocked;
    view.btnGetReward = _btnGetReward;
    view.claimableOverEffect = _claimableOverEffect;
    view.claimableUnderEffect = _claimableUnderEffect;
    view.rewardAmountFormat = _rewardAmountFormat;
    return view;
}

void MasteryRewardSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    VTScrollSlotUIBase::ApplyData(data);
    // With no record of the slot's type nothing is drawn, and the widgets keep their earlier look.
    if (const MasteryRewardSlotData* record = SlotData().get())
    {
        ShowRewardInfo(*record);
    }
}

void MasteryRewardSlotUI::ShowRewardInfo(const MasteryRewardSlotData& record)
{
    View().Draw(record);
}

Platform::Task<void> MasteryRewardSlotUI::OnClickGetReward()
{
    const std::shared_ptr<MasteryRewardSlotData> record = SlotData();
    Platform::Button* button = _btnGetReward.Get();
    if (!record)
    {
        if (button != nullptr)
        {
            button->gameObject().SetActive(false);
        }
        co_return;
    }
    if (button != nullptr)
    {
        // Blocks a second click while the claim is running.
        button->SetInteractable(false);
    }
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().SetIsEscapeLocked(true);
    }
    // After the co_await, this may be gone, so the slot is reached only through the Ref from there
    // on.
    const Platform::Ref<MasteryRewardSlotUI> self(this);
    auto request = ClaimRewardRequest::Create();
    request->SetClaimRewardContainers({ClaimRewardContainer(record->TaskId, record->RewardIds)})
        .AddOnClaimEvent(
            []
            {
                if (Core::UIManager::HasInstance())
                {
                    Core::UIManager::Instance().RefreshUI<MasteryLevelRewardUI>();
                }
            });
    Platform::Task<void> claim = request->ClaimRewards();
    co_await claim;
    // The slot shows what the account now says of its task: a claim that failed leaves it claimable.
    if (const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance())
    {
        // The shared record is updated even if the slot is gone, so a slot that shows it later
        // draws the new state.
        record->IsRewarded = accounts->UserData().HasClaimed(record->TaskId);
        record->IsRewardGettable = accounts->UserData().HasClaimable(record->TaskId);
    }
    // A slot that has moved on to another record must not be painted with this one.
    if (MasteryRewardSlotUI* slot = self.Get(); slot != nullptr && slot->SlotData() == record)
    {
        slot->ShowRewardInfo(*record);
    }
    // The back key is released whether or not the slot still exists, since the lock belongs to the
    // UI manager.
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().SetIsEscapeLocked(false);
    }
}

} // namespace Vantrel::UI::Rewards
