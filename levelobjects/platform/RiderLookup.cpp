/*
 * Resolves a player to a runner by one of two routes, chosen by whether a session is running.
 */
#include "levelobjects/platform/RiderLookup.h"

#include "hero/VTNetworkObjectController.h"
#include "match/core/skills/AgentManager.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine
{

VTNetworkObjectController* RiderLookup::Find(const Platform::Net::NetworkRunner* session,
                                             Platform::Net::PlayerRef player)
{
    if (session == nullptr || !session->IsRunning())
    {
        // The cast also gives null when the registered agent is not a VTNetworkObjectController.
        return dynamic_cast<VTNetworkObjectController*>(AgentManager::Get(player));
    }
    for (Platform::Net::NetworkObject* object : session->SpawnedObjects())
    {
        auto* controller = object != nullptr ? object->GetComponent<VTNetworkObjectController>() : nullptr;
        if (controller != nullptr && controller->PlayerRef() == player)
        {
            return controller;
        }
    }
    // A running session does not fall back to the agent registry, which could hold another peer's
    // runner in a shared process.
    return nullptr;
}

} // namespace Vantrel::Engine
