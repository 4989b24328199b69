#include "platform/physics/PhysicsPeerScope.h"

#include "platform/physics/PhysicsPeer.h"
#include "platform/physics/PhysicsWorld.h"

namespace Vantrel::Platform
{

PhysicsPeerScope::PhysicsPeerScope(PhysicsPeer& peer)
{
    const std::uint32_t id = peer.Id();
    if (std::shared_ptr<PhysicsWorld> world = peer.World().lock(); world != nullptr && id != 0)
    {
        _world = peer.World();
        _covered = world->CurrentPeer();
        world->SetCurrentPeer(id);
    }
}

PhysicsPeerScope::PhysicsPeerScope(PhysicsWorld& world)
    : _world(PhysicsWorld::WeakOf(world.GetEngine())), _covered(world.CurrentPeer())
{
    world.SetCurrentPeer(0);
}

PhysicsPeerScope::~PhysicsPeerScope()
{
    if (std::shared_ptr<PhysicsWorld> world = _world.lock())
    {
        world->SetCurrentPeer(_covered);
    }
}

} // namespace Vantrel::Platform
