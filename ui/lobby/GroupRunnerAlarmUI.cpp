/*
 * Rewrites two counter texts whenever a GroupRunnerEvent reports refreshed lists. The event only
 * says which list changed; the numbers are read from GroupRunnerManager.
 */
#include "ui/lobby/GroupRunnerAlarmUI.h"

#include "platform/toolkit/EventBus.h"
#include "ui/lobby/GroupRunnerManager.h"

#include <string>

namespace Vantrel::UI::Lobby
{

void GroupRunnerAlarmUI::OnEnable()
{
    // The flag keeps registrations paired, one Unregister for each Register.
    if (!_listening)
    {
        Platform::EventBus::Register<UI::GroupRunnerEvent>(*this);
        _listening = true;
    }
}

void GroupRunnerAlarmUI::OnDisable()
{
    if (_listening)
    {
        Platform::EventBus::Unregister<UI::GroupRunnerEvent>(*this);
        _listening = false;
    }
}

void GroupRunnerAlarmUI::OnEvent(const UI::GroupRunnerEvent& event)
{
    const GroupRunnerManager& party = GroupRunnerManager::Instance();
    switch (event.EventType)
    {
    case UI::GroupRunnerEvent::E::AsyncNormal:
        if (Platform::Text* count = _groupCount.Get())
        {
            count->SetText(std::to_string(party.GetRunnerOnlineCount()));
        }
        break;
    case UI::GroupRunnerEvent::E::AsyncInvite:
    case UI::GroupRunnerEvent::E::AsyncRequest:
        if (Platform::Text* alarm = _groupAlarm.Get())
        {
            // Both lists share this text, so a change in either rewrites the whole sum: 2 requests
            // and 1 invite show "3".
            alarm->SetText(std::to_string(party.GetRequestCount() + party.GetInviteCount()));
        }
        break;
    }
}

} // namespace Vantrel::UI::Lobby
