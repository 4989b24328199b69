#pragma once

#include "platform/async/Routine.h"

#include <string>

namespace Vantrel::Engine
{
class IAgent;

// Despawns the agents still in the agent registry when a scene is left, over a snapshot of the registry
// taken first (despawned agents leave the registry meanwhile). Each agent is logged to the engine log as
// the line's lead text followed by the agent; the despawn itself happens only where this peer holds the
// agent's state authority.
class RegisteredAgentDespawner
{
public:
    // How an agent reads in the log: its object's name.
    static std::string Describe(const IAgent& agent);

    // All of them now, e.g. with "De-spawning agent ".
    static void DespawnAll(const std::string& lead);
    // One every `interval` seconds of game time, the first at once.
    static Platform::Routine DespawnSpaced(std::string lead, float interval);
};

} // namespace Vantrel::Engine
