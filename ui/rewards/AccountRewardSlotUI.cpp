/*
 * Draws one reward slot of the track and claims its reward on click. The list hands over a record
 * through ApplyData, which draws it through a LevelRewardSlotView built from the slot's fields. A
 * click sends a ClaimRewardRequest for that record, then updates the record from the account and
 * redraws. The component may be destroyed or given another record during the wait, so the claim
 * holds on to the record itself and reaches the slot through a Ref.
 */
#include "ui/rewards/AccountRewardSlotUI.h"

#include "framework/ui/UIManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "ui/rewards/AccountLevelRewardUI.h"
#include "ui/rewards/ClaimRewardRequest.h"

namespace Vantrel::UI::Rewards
{

void AccountRewardSlotUI::Awake()
{
    if (Platform::Button* button = _btnGetReward.Get())
    {
        _claimListener = button->OnClick().AddListener([this] { OnClickGetReward().Forget(); });
        _listening = true;
    }
}

void AccountRewardSlotUI::OnDestroy()
{
    // _claimListener means something only while _listening is set, which Awake does only when it
    // found a button.
    if (Platform::Button* button = _btnGetReward.Get(); button != nullptr && _listening)
    {
        button->OnClick().RemoveListener(_claimListener);
    }
    _listening = false;
}

LevelRewardSlotView AccountRewardSlotUI::View() const
{
    LevelRewardSlotView view;
    view.textTargetExp = _textTargetExp;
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

void AccountRewardSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    // The base call comes first because SlotData is read right after it and has to return the new
    // record.
    VTScrollSlotUIBase::ApplyData(data);
    if (const LevelRewardSlotData* record = SlotData().get())
    {
        ShowRewardInfo(*record);
    }
}

void AccountRewardSlotUI::ShowRewardInfo(const LevelRewardSlotData& record)
{
    View().Draw(record);
}

Platform::Task<void> AccountRewardSlotUI::OnClickGetReward()
{
    const std::shared_ptr<LevelRewardSlotData> record = SlotData();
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
        // Disabled before the request starts, so a second click cannot send the same claim while
        // the first is pending.
        button->SetInteractable(false);
    }
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().SetIsEscapeLocked(true);
    }
    const Platform::Ref<AccountRewardSlotUI> self(this);
    auto request = ClaimRewardRequest::Create();
    request->SetClaimRewardContainers({ClaimRewardContainer(record->TaskId, record->RewardIds)})
        .AddOnClaimEvent(
            []
            {
                if (Core::UIManager::HasInstance())
                {
                    Core::UIManager::Instance().RefreshUI<AccountLevelRewardUI>();
                }
            });
    Platform::Task<void> claim = request->ClaimRewards();
    co_await claim;
    // The slot shows what the account now says of its task: a claim that failed leaves it claimable.
    if (const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance())
    {
        record->IsRewarded = accounts->UserData().HasClaimed(record->TaskId);
        record->IsRewardGettable = accounts->UserData().HasClaimable(record->TaskId);
    }
    // Redraws only if the slot still exists and still shows this record; otherwise it would paint
    // this reward over another one. The record is updated either way.
    if (AccountRewardSlotUI* slot = self.Get(); slot != nullptr && slot->SlotData() == record)
    {
        slot->ShowRewardInfo(*record);
    }
    // Outside the slot check, so the back key is released even when the slot was destroyed during
    // the wait.
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().SetIsEscapeLocked(false);
    }
}

} // namespace Vantrel::UI::Rewards
