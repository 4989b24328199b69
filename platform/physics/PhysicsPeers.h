#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Vantrel::Platform
{

class Engine;

// The peers of one engine's physics world (see PhysicsPeer): their numbers, which of them still run, and the
// peer whose scope stands. It is an engine service of its own, apart from the world, so that numbering a peer
// or opening its scope never makes the world: the world is still made by the first collider, body, query or
// setting that needs it, and its steps keep the place in the frame that this gives them among the other
// stage callbacks, however many peers were numbered before. Main thread only.
class PhysicsPeers
{
public:
    explicit PhysicsPeers(Engine& engine) : _engine(engine) {}
    PhysicsPeers(const PhysicsPeers&) = delete;
    PhysicsPeers& operator=(const PhysicsPeers&) = delete;

    // The peers of the current engine, made on first use; null when no engine is running.
    static PhysicsPeers* Current();
    // The peers of an engine, made on first use.
    static PhysicsPeers& Of(Engine& engine);
    // The peers of an engine, made on first use, as a reference that reads as expired once the engine's
    // services are gone.
    static std::weak_ptr<PhysicsPeers> WeakOf(Engine& engine);

    Engine& GetEngine() const { return _engine; }

    // A new peer's number (never 0).
    std::uint32_t NewPeer();
    // The peer ends: it is no longer live, its scope no longer counts, and its remaining colliders in the
    // engine's world (when there is one) belong to no peer from now on.
    void ReleasePeer(std::uint32_t peer);
    bool IsLive(std::uint32_t peer) const;
    // The peer whose scope stands (0: none); what PhysicsPeerScope sets.
    std::uint32_t CurrentPeer() const { return _currentPeer; }
    void SetCurrentPeer(std::uint32_t peer) { _currentPeer = peer; }

private:
    Engine& _engine;
    std::uint32_t _lastPeer = 0;
    std::uint32_t _currentPeer = 0;
    std::vector<std::uint32_t> _livePeers;
};

} // namespace Vantrel::Platform
