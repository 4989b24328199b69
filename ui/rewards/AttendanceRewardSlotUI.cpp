/*
 * Draws one calendar day from its record and starts the claim when its button is pressed.
 * ApplyData stores the record through the base class, then ShowReward sets the widgets from it. A
 * click sends the record's task and rewards to a claim request, whose callback enables the button
 * again and refreshes the tasks window, so the new state comes from that redraw and not from the
 * click.
 */
#include "ui/rewards/AttendanceRewardSlotUI.h"

#include "data/localization/LocalizationManager.h"
#include "data/tables/ContentType.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/CompositeFormat.h"
#include "framework/ui/UIManager.h"
#include "ui/rewards/ClaimRewardRequest.h"
#include "ui/rewards/TasksUI.h"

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

void AttendanceRewardSlotUI::Awake()
{
    if (Platform::Button* button = _btnGetReward.Get())
    {
        _claimListener = button->OnClick().AddListener([this] { OnClickGetReward(); });
        _wired = true;
    }
}

void AttendanceRewardSlotUI::OnDestroy()
{
    if (Platform::Button* button = _btnGetReward.Get(); button != nullptr && _wired)
    {
        // Removed only if Awake added it; clearing _wired afterwards keeps a second call from
        // removing it twice.
        button->OnClick().RemoveListener(_claimListener);
    }
    _wired = false;
}

void AttendanceRewardSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    VTScrollSlotUIBase::ApplyData(data);
    ShowReward();
}

void AttendanceRewardSlotUI::ShowReward()
{
    const AttendanceRewardSlotData* record = SlotData().get();
    Platform::Button* button = _btnGetReward.Get();
    // A row without a record hides itself, so the normal path below must switch the object on
    // again.
    if (record == nullptr)
    {
        gameObject().SetActive(false);
        if (button != nullptr)
        {
            button->SetInteractable(false);
        }
        return;
    }
    gameObject().SetActive(true);
    if (button != nullptr)
    {
        button->SetInteractable(record->IsClaimable);
    }
    ShowObject(_claimableOverEffect.Get(), record->IsClaimable);
    ShowObject(_claimableUnderEffect.Get(), record->IsClaimable);
    if (Platform::Text* day = _txtDay.Get())
    {
        // Two digits at least: day 3 reads "03" and day 12 reads "12".
        day->SetText(Tools::CompositeFormat::Format("{0:D2}", record->TargetDay));
    }
    if (Platform::Image* icon = _imgRewardIcon.Get())
    {
        const Core::AtlasManager* atlases = Core::AtlasManager::Current();
        icon->SetSprite(atlases != nullptr ? atlases->GetSprite(record->IconPath) : nullptr);
    }
    if (Platform::Text* amount = _txtAmount.Get())
    {
        // A single item needs no count: 1 gives an empty text, 5 gives "x05" and 150 gives "x150".
        amount->SetText(record->Amount < 2 ? std::string()
                                           : Tools::CompositeFormat::Format("x{0:D2}", record->Amount));
    }
    ShowObject(_layerClaimed.Get(), record->IsClaimed);
    // Locked is not stored in the record; it is the state left when the day is neither claimed nor
    // claimable.
    ShowObject(_layerLocked.Get(), !record->IsClaimed && !record->IsClaimable);
    if (Platform::Text* name = _txtRewardName.Get())
    {
        name->SetText(Engine::Data::LocalizationManager::Instance().Get(record->ContentNameKey));
    }
}

void AttendanceRewardSlotUI::OnClickGetReward()
{
    const std::shared_ptr<AttendanceRewardSlotData> record = SlotData();
    if (!record)
    {
        return;
    }
    if (Platform::Button* button = _btnGetReward.Get())
    {
        // Disabled before the request starts, so a second press cannot send the same claim while
        // the first is under way.
        button->SetInteractable(false);
    }
    // The callback captures this reference and not the row, so it can still run after the row is
    // destroyed: the button then resolves to null and is skipped.
    const Platform::Ref<Platform::Button> button = _btnGetReward;
    auto request = Rewards::ClaimRewardRequest::Create();
    request->SetClaimRewardContainers({Rewards::ClaimRewardContainer(record->TaskId, record->RewardIds)})
        .SetIgnoreContentTypes({Engine::Data::ContentType::WelcomeAttendancePoint})
        .AddOnClaimEvent(
            [button]
            {
                Core::DebugPrint::Log(kLogTag, "OnClaimReward");
                if (Platform::Button* again = button.Get())
                {
                    again->SetInteractable(true);
                }
                if (Core::UIManager::HasInstance())
                {
                    Core::UIManager::Instance().RefreshUI<TasksUI>();
                }
            });
    // The task is not awaited; what follows the claim happens in the callback above.
    Platform::Task<void> claim = request->ClaimRewards();
    claim.Forget();
}

} // namespace Vantrel::UI::Lobby
