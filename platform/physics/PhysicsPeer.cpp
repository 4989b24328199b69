/*
 * Takes a peer's number from the current engine only when it is first asked for, and releases it
 * on destruction through a weak reference, as the engine may end first.
 */
#include "platform/physics/PhysicsPeer.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsPeers.h"

namespace Vantrel::Platform
{

PhysicsPeer::~PhysicsPeer()
{
    if (std::shared_ptr<PhysicsPeers> peers = _peers.lock())
    {
        peers->ReleasePeer(_id);
    }
}

std::uint32_t PhysicsPeer::Id()
{
    if (_id != 0 && !_peers.expired())
    {
        return _id;
    }
    _id = 0;
    _peers.reset();
    if (Engine* engine = Engine::Current())
    {
        _peers = PhysicsPeers::WeakOf(*engine);
        _id = _peers.lock()->NewPeer();
    }
    return _id;
}

} // namespace Vantrel::Platform
