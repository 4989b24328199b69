#pragma once

#include "platform/engine/Ref.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/RunnerScope.h"

#include <optional>

namespace Vantrel::UI
{

// The peer a HUD widget works for. A widget takes the peer in scope when it is made (a game process has one
// peer, which counts outside every scope; a test of several peers makes the HUD inside its peer's scope);
// one made with no peer in scope follows the peer in scope when it acts. The widget takes the bus events
// raised by its peer or by no peer in particular, and reads the match (its local player, agents and
// registries) inside its peer's scope.
class HudPeer
{
public:
    // Takes the peer now in scope (none outside every scope of a process of several peers).
    void Take() { _peer = Platform::Net::RunnerScope::Current(); }
    void Set(Platform::Net::NetworkRunner* peer) { _peer = peer; }

    // The peer taken, or the one in scope when none was taken or it has gone.
    Platform::Net::NetworkRunner* Peer() const
    {
        Platform::Net::NetworkRunner* taken = _peer.Get();
        return taken != nullptr ? taken : Platform::Net::RunnerScope::Current();
    }

    // An event raised by `source` (none: by no peer in particular) is this HUD's.
    bool Accepts(const Platform::Net::NetworkRunner* source) const
    {
        const Platform::Net::NetworkRunner* peer = _peer.Get();
        return source == nullptr || peer == nullptr || source == peer;
    }

    // Stands around a widget's reads: the peer's scope while it lives (nothing without a peer).
    class Scope
    {
    public:
        explicit Scope(const HudPeer& owner)
        {
            if (Platform::Net::NetworkRunner* peer = owner._peer.Get())
            {
                _scope.emplace(*peer);
            }
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::optional<Platform::Net::RunnerScope> _scope;
    };

private:
    Platform::Ref<Platform::Net::NetworkRunner> _peer;
};

} // namespace Vantrel::UI
