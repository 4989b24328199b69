#pragma once

#include <cstdint>
#include <memory>

namespace Vantrel::Platform
{

class PhysicsPeers;

// One peer's own part of the physics world, for a process that holds several peers (a host and its clients
// in one test). A collider registered while the peer's scope stands (PhysicsPeerScope) belongs to the peer.
// Colliders of two different peers never touch, push or trigger each other, and a query made in a peer's
// scope finds only that peer's colliders and those of no peer. Colliders registered outside every scope
// belong to no peer and take part in every peer's world; so does everything in a process with one peer,
// where nothing changes. When the peer ends, its remaining colliders belong to no peer.
//
// The peer's number is taken on first use (see Id), from the current engine's PhysicsPeers; taking it does
// not make the engine's physics world.
class PhysicsPeer
{
public:
    PhysicsPeer() = default;
    ~PhysicsPeer();
    PhysicsPeer(const PhysicsPeer&) = delete;
    PhysicsPeer& operator=(const PhysicsPeer&) = delete;

    // The peer's number in the current engine (never 0), taken on first use; 0 without a running engine. A
    // peer whose engine is gone takes a number in the current one.
    std::uint32_t Id();
    // The peers the number belongs to; empty before the first Id, expired once their engine is gone.
    const std::weak_ptr<PhysicsPeers>& Peers() const { return _peers; }

private:
    std::weak_ptr<PhysicsPeers> _peers;
    std::uint32_t _id = 0;
};

} // namespace Vantrel::Platform
