/*
 * Answers the areas' questions about a contact without keeping any state, so callers can combine
 * the checks in any order. AgentOf goes through RunnerOf and so applies the same session test.
 */
#include "levelobjects/area/AreaTouch.h"

#include "hero/VTNetworkObjectController.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "match/core/session/MatchPhaseQuery.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"

namespace Vantrel::Engine::LevelObjects
{

VTNetworkObjectController* AreaTouch::RunnerOf(const Platform::Collider& collider,
                                               const Platform::Net::NetworkRunner* session)
{
    // Needed because a runner whose own session is still null would otherwise compare equal to a
    // null session and be accepted.
    if (session == nullptr)
    {
        return nullptr;
    }
    auto* runner = collider.gameObject().GetComponent<VTNetworkObjectController>();
    return runner != nullptr && runner->Runner() == session ? runner : nullptr;
}

IAgent* AreaTouch::AgentOf(const Platform::Collider& collider, const Platform::Net::NetworkRunner* session)
{
    return RunnerOf(collider, session);
}

bool AreaTouch::IsServer(const Platform::Net::NetworkRunner* session)
{
    // An area that has not been given a session counts as not being on the server.
    return session != nullptr && session->IsServer();
}

bool AreaTouch::IsRunning()
{
    return MatchPhaseQuery::IsInPhase(GamePhase::Running);
}

bool AreaTouch::Concerns(const GamePhaseChangedEvent& event, const Platform::Net::NetworkRunner* session)
{
    return event.Source == nullptr || event.Source == session;
}

bool AreaTouch::IsOnLayer(const Platform::Collider& collider, const char* layerName)
{
    const int layer = Platform::LayerMask::NameToLayer(layerName);
    // A negative layer stands for an unknown name and matches no object.
    return layer >= 0 && collider.gameObject().Layer() == layer;
}

} // namespace Vantrel::Engine::LevelObjects
