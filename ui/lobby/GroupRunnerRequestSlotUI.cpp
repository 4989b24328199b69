/*
 * Draws one received friend request and sends the player's answer to it. ApplyData hands the
 * record to the base row and then redraws the name line. Both buttons and the two public click
 * methods lead to Answer, which logs the choice, waits for the party manager and then hides the
 * row.
 */
#include "ui/lobby/GroupRunnerRequestSlotUI.h"

#include "platform/engine/GameObject.h"
#include "platform/services/IAnalytics.h"
#include "ui/lobby/GroupRunnerManager.h"
#include "ui/lobby/GroupRunnerRowText.h"

namespace Vantrel::UI::Lobby
{

void GroupRunnerRequestSlotUI::SetWidgets(Platform::Text* name, Platform::Button* confirm,
                                          Platform::Button* cancel)
{
    _groupSlotName = Platform::Ref<Platform::Text>(name);
    _groupSlotConfirm = Platform::Ref<Platform::Button>(confirm);
    _groupSlotCancel = Platform::Ref<Platform::Button>(cancel);
}

void GroupRunnerRequestSlotUI::Awake()
{
    _buttons.Listen(_groupSlotConfirm, _groupSlotCancel, [this](bool accept) { Answer(accept).Forget(); });
}

void GroupRunnerRequestSlotUI::OnDestroy()
{
    _buttons.Stop();
}

void GroupRunnerRequestSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    // The base takes the record first, because RefreshUI reads it back through SlotData.
    VTScrollSlotUIBase::ApplyData(data);
    RefreshUI();
}

void GroupRunnerRequestSlotUI::RefreshUI()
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
}

Platform::Task<void> GroupRunnerRequestSlotUI::OnClickConfirm()
{
    return Answer(true);
}

Platform::Task<void> GroupRunnerRequestSlotUI::OnClickCancel()
{
    return Answer(false);
}

Platform::Task<void> GroupRunnerRequestSlotUI::Answer(bool accept)
{
    // Holding the shared pointer keeps the record alive across the wait, even if the row lets go
    // of it.
    const std::shared_ptr<GroupRunnerData> data = SlotData();
    if (data == nullptr)
    {
        co_return;
    }
    if (_analytics != nullptr)
    {
        _analytics->LogEvent(accept ? "group_runner_party_accept_friend"
                                    : "group_runner_party_reject_friend");
    }
    // The row can be destroyed during the wait; the reference then reads null and the row is left
    // untouched. A failed answer throws out of the co_await, so the row stays visible.
    Platform::Ref<GroupRunnerRequestSlotUI> self(this);
    Platform::Task<void> answered =
        GroupRunnerManager::Instance().RespondRequestRunner(data->RunnerTag, accept);
    co_await answered;
    if (self.Get() != nullptr)
    {
        gameObject().SetActive(false);
    }
}

} // namespace Vantrel::UI::Lobby
