/*
 * Filters a contact by server, phase and session, then kills the runner.
 */
#include "levelobjects/area/VTDeadArea.h"

#include "levelobjects/area/AreaTouch.h"
#include "match/core/hero/IAgent.h"

namespace Vantrel::Engine::LevelObjects
{

void VTDeadArea::OnTriggerEnter(Platform::Collider& other)
{
    const Platform::Net::NetworkRunner* session = Runner();
    if (!AreaTouch::IsServer(session) || !AreaTouch::IsRunning())
    {
        return;
    }
    IAgent* runner = AreaTouch::AgentOf(other, session);
    // A runner already dead is passed over, so touching a second area does not add to that area's
    // kill count.
    if (runner == nullptr || runner->IsDead())
    {
        return;
    }
    ++_kills;
    runner->OnDead();
}

} // namespace Vantrel::Engine::LevelObjects
