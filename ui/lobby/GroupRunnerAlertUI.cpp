/*
 * Plays queued messages through one coroutine at a time: SetAlert feeds the queue, and ShowAlerts
 * drains it and then closes the strip.
 */
#include "ui/lobby/GroupRunnerAlertUI.h"

#include "framework/ui/UIManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::UI::Lobby
{

GroupRunnerAlertUI::GroupRunnerAlertUI(const GroupRunnerAlertUI& other)
    : Cloneable(other), Core::IBaseUI(other), _groupAlert(other._groupAlert), _layerType(other._layerType)
{
}

void GroupRunnerAlertUI::Awake()
{
    gameObject().SetActive(false);
}

void GroupRunnerAlertUI::SetAlert(const std::string& message)
{
    _groupAlertMessages.push_back(message);
    // A second run would pop from the same queue and overwrite the message still on display.
    if (!_groupAlertEnable)
    {
        _run = ShowAlerts();
    }
}

Platform::Task<void> GroupRunnerAlertUI::ShowAlerts()
{
    Platform::Ref<GroupRunnerAlertUI> self(this);
    _groupAlertEnable = true;
    while (!_groupAlertMessages.empty())
    {
        // Taken off the queue before the delay, so QueuedMessages counts only those still waiting.
        const std::string message = std::move(_groupAlertMessages.front());
        _groupAlertMessages.pop_front();
        if (Platform::Text* text = _groupAlert.Get())
        {
            text->SetText(message);
        }
        Platform::Task<void> shown = Platform::Delay(kMessageSeconds);
        co_await shown;
        // The strip may be destroyed during the delay, and the loop condition would then read a
        // dead queue.
        if (self.Get() == nullptr)
        {
            co_return;
        }
    }
    _groupAlertEnable = false;
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().CloseUI<GroupRunnerAlertUI>();
    }
}

} // namespace Vantrel::UI::Lobby
