#pragma once

#include "platform/net/PlayerRef.h"

#include <functional>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine
{

class IAgent;

// What the phases do to the runners of the agent registry that live on their peer (the runner given): take
// or give control, reset movement and despawn them (on a copy of the list, since despawning changes it).
class PhaseAgents
{
public:
    PhaseAgents() = delete;

    static void ForEach(const Platform::Net::NetworkRunner* peer, const std::function<void(IAgent&)>& action);
    static void SetControllable(const Platform::Net::NetworkRunner* peer, bool controllable);
    // Takes control away and resets every runner's movement.
    static void Freeze(const Platform::Net::NetworkRunner* peer);
    static void DespawnAll(const Platform::Net::NetworkRunner* peer);
    // The first agent of the registry that is activated, or null.
    static IAgent* FirstActivated();
    // The agent racing for the player (bots included), or null.
    static IAgent* Find(Platform::Net::PlayerRef player);
};

} // namespace Vantrel::Engine
