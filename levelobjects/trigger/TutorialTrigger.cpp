/*
 * Announces a tutorial trigger when the session's own player enters it. SetUserData supplies the
 * id, number and size, and OnTriggerEnter later passes the id and number to TutorialTriggerEvent
 * once the server and enabled checks have passed.
 */
#include "levelobjects/trigger/TutorialTrigger.h"

#include "levelobjects/area/AreaTouch.h"
#include "levelobjects/trigger/TriggerFootprint.h"
#include "levelobjects/trigger/TutorialTriggerEvent.h"
#include "match/core/hero/IAgent.h"

namespace Vantrel::Engine::LevelObjects
{

void TutorialTrigger::SetUserData(const UserLevelEditor::UserTutorialTriggerSave& save)
{
    _triggerID = save.TriggerID;
    _triggerNumber = save.TriggerNumber;
    TriggerFootprint::Apply(transform(), save.TriggerWidth, save.TriggerHeight);
}

void TutorialTrigger::OnTriggerEnter(Platform::Collider& other)
{
    const Platform::Net::NetworkRunner* session = _runner.Get();
    if (!AreaTouch::IsServer(session) || !_isTriggerEnabled)
    {
        return;
    }
    const IAgent* runner = AreaTouch::AgentOf(other, session);
    // The local player must be real before the refs are compared, so a session without one
    // announces nothing.
    if (runner == nullptr || !session->LocalPlayer().IsRealPlayer() ||
        runner->PlayerRef() != session->LocalPlayer())
    {
        return;
    }
    TutorialTriggerEvent::Trigger(_triggerID, _triggerNumber, session);
}

} // namespace Vantrel::Engine::LevelObjects
