#pragma once

#include <cstdint>
#include <memory>

namespace Vantrel::Platform
{

class PhysicsPeer;
class PhysicsPeers;
class PhysicsWorld;

// Names the peer whose work runs, from construction to destruction: the colliders registered meanwhile
// belong to it and the queries see its part of the world (see PhysicsPeer). Scopes nest, the innermost one
// counts, and each restores the one it covered. Opening one does not make the physics world. Without a
// running engine it does nothing. Main thread only.
class PhysicsPeerScope
{
public:
    explicit PhysicsPeerScope(PhysicsPeer& peer);
    // A scope of no peer, inside another peer's scope: what registers in it belongs to no peer and its
    // queries see every collider (code that works for the whole process, such as a test's shared level).
    explicit PhysicsPeerScope(PhysicsPeers& peers);
    explicit PhysicsPeerScope(PhysicsWorld& world);
    ~PhysicsPeerScope();
    PhysicsPeerScope(const PhysicsPeerScope&) = delete;
    PhysicsPeerScope& operator=(const PhysicsPeerScope&) = delete;

private:
    std::weak_ptr<PhysicsPeers> _peers;
    std::uint32_t _covered = 0;
};

} // namespace Vantrel::Platform
