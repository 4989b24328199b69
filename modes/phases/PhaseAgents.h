#pragma once

#include "platform/net/PlayerRef.h"

#include <functional>

namespace Vantrel::Engine
{

class IAgent;

// What the phases do to every runner of the agent registry: take or give control, reset movement and
// despawn them (on a copy of the list, since despawning changes it).
class PhaseAgents
{
public:
    PhaseAgents() = delete;

    static void ForEach(const std::function<void(IAgent&)>& action);
    static void SetControllable(bool controllable);
    // Takes control away and resets every runner's movement.
    static void Freeze();
    static void DespawnAll();
    // The first agent of the registry that is activated, or null.
    static IAgent* FirstActivated();
    // The agent racing for the player (bots included), or null.
    static IAgent* Find(Platform::Net::PlayerRef player);
};

} // namespace Vantrel::Engine
