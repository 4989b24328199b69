#pragma once

#include "match/core/modes/GamePhase.h"

#include <cstdint>

namespace Vantrel::Core
{
class IGamePhaseManager;
}

namespace Vantrel::Engine
{

// Reads the locator's phase manager the way the session code tests it: present only while its networked
// object is valid.
class MatchPhaseQuery
{
public:
    MatchPhaseQuery() = delete;

    // The locator's phase manager when it is a networked component whose object is valid; null otherwise.
    static Core::IGamePhaseManager* ValidPhaseManager();
    // A valid phase manager is in the given phase.
    static bool IsInPhase(GamePhase phase);
    // The current simulation tick of the phase manager's session; 0 without one.
    static std::int32_t SimulationTick(Core::IGamePhaseManager& manager);
};

} // namespace Vantrel::Engine
