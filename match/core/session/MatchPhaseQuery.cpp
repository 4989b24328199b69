/*
 * Both queries start from an interface pointer and cast it across to the networking base class.
 * IsInPhase needs that base to check validity before it reads the phase, and SimulationTick needs
 * it to reach the runner.
 */
#include "match/core/session/MatchPhaseQuery.h"

#include "framework/core/VT.h"
#include "framework/tools/NetworkExtensions.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine
{

namespace
{
Platform::Net::NetworkBehaviour* AsBehaviour(Core::IGamePhaseManager* manager)
{
    // A dynamic_cast of null gives null, so an empty locator and a manager that is not a
    // NetworkBehaviour look the same to the callers.
    return dynamic_cast<Platform::Net::NetworkBehaviour*>(manager);
}
} // namespace

Core::IGamePhaseManager* MatchPhaseQuery::ValidPhaseManager()
{
    Core::IGamePhaseManager* manager = Core::VT::GamePhaseManager();
    Platform::Net::NetworkBehaviour* behaviour = AsBehaviour(manager);
    return Tools::NetworkExtensions::IsValidBehaviour(behaviour) ? manager : nullptr;
}

bool MatchPhaseQuery::IsInPhase(GamePhase phase)
{
    Core::IGamePhaseManager* manager = ValidPhaseManager();
    return manager != nullptr && manager->CurrentPhase() == phase;
}

std::int32_t MatchPhaseQuery::SimulationTick(Core::IGamePhaseManager& manager)
{
    Platform::Net::NetworkBehaviour* behaviour = AsBehaviour(&manager);
    Platform::Net::NetworkRunner* runner = behaviour != nullptr ? behaviour->Runner() : nullptr;
    // Falls back to 0 when the manager is not a NetworkBehaviour or has no runner.
    return runner != nullptr ? runner->Tick().Raw : 0;
}

} // namespace Vantrel::Engine
