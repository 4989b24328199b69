/*
 * Sets up a trigger area from its saved record and, on the server, raises a TriggerEvent on entry
 * while the area is enabled and its timer is not running.
 */
#include "levelobjects/trigger/TriggerArea.h"

#include "levelobjects/trigger/TriggerEvent.h"
#include "levelobjects/trigger/TriggerFootprint.h"

namespace Vantrel::Engine::LevelObjects
{

void TriggerArea::SetUserData(const UserLevelEditor::UserTriggerAreaSave& save)
{
    _triggerID = save.TriggerID;
    _duration = save.Duration;
    // The offset is added to the current position, so apply a record once per placement: a 3 × 1
    // area moves by (1, 0).
    TriggerFootprint::Apply(transform(), save.Width, save.Height);
}

void TriggerArea::OnTriggerEnter(Platform::Collider& other)
{
    (void)other;
    const Platform::Net::NetworkRunner* session = _runner.Get();
    if (session == nullptr || !session->IsServer() || !_isTriggerEnabled ||
        !_triggerTimer.ExpiredOrNotRunning(*session))
    {
        return;
    }
    // With a duration of 2, entries at 0, 1 and 2.5 seconds fire at 0 and 2.5.
    _triggerTimer = Platform::Net::TickTimer::CreateFromSeconds(*session, _duration);
    ++_fired;
    TriggerEvent::Trigger(_triggerID, session);
}

} // namespace Vantrel::Engine::LevelObjects
