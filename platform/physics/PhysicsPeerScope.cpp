/*
 * Sets the current peer of an engine's PhysicsPeers for the lifetime of an object and then puts
 * the covered one back, so nested scopes have to end in reverse order.
 */
#include "platform/physics/PhysicsPeerScope.h"

#include "platform/physics/PhysicsPeer.h"
#include "platform/physics/PhysicsPeers.h"
#include "platform/physics/PhysicsWorld.h"

namespace Vantrel::Platform
{

PhysicsPeerScope::PhysicsPeerScope(PhysicsPeer& peer)
{
    // Id() has to come first, as it is what fills in Peers().
    const std::uint32_t id = peer.Id();
    if (std::shared_ptr<PhysicsPeers> peers = peer.Peers().lock(); peers != nullptr && id != 0)
    {
        _peers = peer.Peers();
        _covered = peers->CurrentPeer();
        peers->SetCurrentPeer(id);
    }
}

PhysicsPeerScope::PhysicsPeerScope(PhysicsPeers& peers)
    : _peers(PhysicsPeers::WeakOf(peers.GetEngine())), _covered(peers.CurrentPeer())
{
    peers.SetCurrentPeer(0);
}

PhysicsPeerScope::PhysicsPeerScope(PhysicsWorld& world)
    : PhysicsPeerScope(PhysicsPeers::Of(world.GetEngine()))
{
}

PhysicsPeerScope::~PhysicsPeerScope()
{
    // Once the engine's peers are gone there is nothing left to restore.
    if (std::shared_ptr<PhysicsPeers> peers = _peers.lock())
    {
        peers->SetCurrentPeer(_covered);
    }
}

} // namespace Vantrel::Platform
