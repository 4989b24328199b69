/*
 * Shows one party invite and sends the player's answer to GroupRunnerManager. Button clicks and
 * the two public click methods all lead to Answer, which logs the choice, awaits the response and
 * then hides the row. The buttons are hooked up in Awake, so the widgets must be set by then.
 */
#include "ui/lobby/GroupRunnerInviteSlotUI.h"

#include "platform/engine/GameObject.h"
#include "platform/services/IAnalytics.h"
#include "ui/lobby/GroupRunnerManager.h"
#include "ui/lobby/GroupRunnerRowText.h"

namespace Vantrel::UI::Lobby
{

void GroupRunnerInviteSlotUI::SetWidgets(Platform::Text* name, Platform::Text* status,
                                         Platform::Button* confirm, Platform::Button* cancel)
{
    _groupSlotName = Platform::Ref<Platform::Text>(name);
    _groupSlotStatus = Platform::Ref<Platform::Text>(status);
    _groupSlotConfirm = Platform::Ref<Platform::Button>(confirm);
    _groupSlotCancel = Platform::Ref<Platform::Button>(cancel);
}

void GroupRunnerInviteSlotUI::Awake()
{
    // The handler captures a bare this, so OnDestroy has to stop the listening before the row goes
    // away.
    _buttons.Listen(_groupSlotConfirm, _groupSlotCancel, [this](bool accept) { Answer(accept).Forget(); });
}

void GroupRunnerInviteSlotUI::OnDestroy()
{
    _buttons.Stop();
}

void GroupRunnerInviteSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    // Goes first because RefreshUI reads the row's data back through SlotData.
    VTScrollSlotUIBase::ApplyData(data);
    RefreshUI();
}

void GroupRunnerInviteSlotUI::RefreshUI()
{
    const GroupRunnerData* data = SlotData().get();
    if (data == nullptr)
    {
        return;
    }
    if (Platform::Text* name = _groupSlotName.Get())
    {
        name->SetText(GroupRunnerRowText::NameLine(*data, _groupNameColor, _groupCodeColor));
    }
    if (Platform::Text* status = _groupSlotStatus.Get())
    {
        status->SetText(GroupRunnerRowText::InviteStatusLine(*data, _groupEnableColor, _groupDisableColor));
    }
}

Platform::Task<void> GroupRunnerInviteSlotUI::OnClickConfirm()
{
    return Answer(true);
}

Platform::Task<void> GroupRunnerInviteSlotUI::OnClickCancel()
{
    return Answer(false);
}

Platform::Task<void> GroupRunnerInviteSlotUI::Answer(bool accept)
{
    // This shared pointer keeps the record, and the room name passed below, alive until the answer
    // is done, even if the row is given other data meanwhile.
    const std::shared_ptr<GroupRunnerData> data = SlotData();
    if (data == nullptr)
    {
        co_return;
    }
    // Analytics is optional. The event is logged before the response is requested, so it counts
    // choices and not successful answers.
    if (_analytics != nullptr)
    {
        _analytics->LogEvent(accept ? "group_runner_party_accept_invite"
                                    : "group_runner_party_reject_invite");
    }
    Platform::Ref<GroupRunnerInviteSlotUI> self(this);
    Platform::Task<void> answered =
        GroupRunnerManager::Instance().RespondInviteGroup(data->RunnerRoom, accept);
    co_await answered;
    // The row may have been destroyed while the response was pending; its game object is touched
    // only if it still exists.
    if (self.Get() != nullptr)
    {
        gameObject().SetActive(false);
    }
}

} // namespace Vantrel::UI::Lobby
