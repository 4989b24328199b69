#include "levelobjects/area/VTDeadArea.h"

#include "hero/VTNetworkObjectController.h"
#include "levelobjects/area/AreaTouch.h"

namespace Vantrel::Engine::LevelObjects
{

void VTDeadArea::OnTriggerEnter(Platform::Collider& other)
{
    const Platform::Net::NetworkRunner* session = Runner();
    if (!AreaTouch::IsServer(session) || !AreaTouch::IsRunning())
    {
        return;
    }
    VTNetworkObjectController* runner = AreaTouch::RunnerOf(other, session);
    if (runner == nullptr || runner->IsDead())
    {
        return;
    }
    ++_kills;
    runner->OnDead();
}

} // namespace Vantrel::Engine::LevelObjects
