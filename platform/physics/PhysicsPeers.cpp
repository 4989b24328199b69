/*
 * Hands out peer numbers for one engine, keeps which of them are live and which one is current,
 * and passes the end of a peer on to the physics world if there is one.
 */
#include "platform/physics/PhysicsPeers.h"

#include "platform/engine/Engine.h"
#include "platform/engine/EngineServices.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

namespace Vantrel::Platform
{

PhysicsPeers* PhysicsPeers::Current()
{
    Engine* engine = Engine::Current();
    return engine != nullptr ? &Of(*engine) : nullptr;
}

PhysicsPeers& PhysicsPeers::Of(Engine& engine)
{
    return engine.Services().Get<PhysicsPeers>();
}

std::weak_ptr<PhysicsPeers> PhysicsPeers::WeakOf(Engine& engine)
{
    Of(engine);
    return engine.Services().WeakOf<PhysicsPeers>();
}

std::uint32_t PhysicsPeers::NewPeer()
{
    // Counting up before use makes the first number 1, which leaves 0 free to mean no peer.
    _livePeers.push_back(++_lastPeer);
    return _lastPeer;
}

void PhysicsPeers::ReleasePeer(std::uint32_t peer)
{
    if (peer == 0)
    {
        return;
    }
    _livePeers.erase(std::remove(_livePeers.begin(), _livePeers.end(), peer), _livePeers.end());
    // Without this, colliders registered later in a scope still open would join a peer that has
    // ended.
    if (_currentPeer == peer)
    {
        _currentPeer = 0;
    }
    // Looked up, not made: a peer that ends before anything used physics leaves no world behind.
    if (PhysicsWorld* world = _engine.Services().Find<PhysicsWorld>())
    {
        world->ReleaseColliders(peer);
    }
}

bool PhysicsPeers::IsLive(std::uint32_t peer) const
{
    return std::find(_livePeers.begin(), _livePeers.end(), peer) != _livePeers.end();
}

} // namespace Vantrel::Platform
