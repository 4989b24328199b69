#pragma once

#include "levelobjects/trigger/ITriggerEventReceiver.h"
#include "levelobjects/trigger/TriggerArea.h"
#include "levelobjects/trigger/TriggerEvent.h"
#include "levelobjects/trigger/TriggerRelayManager.h"

#include <cstddef>

namespace Vantrel::Engine::LevelObjects
{

// The match's trigger areas and the receivers registered under their trigger ids. A fired id (TriggerEvent
// of this session) goes to every peer through RPC_OnTrigger, whose body calls OnTrigger on each receiver of
// the id in registration order, once on every peer. Every peer switches its areas on when the race runs and
// off at a round's or the match's result.
class TriggerManager final : public TriggerRelayManager<TriggerManager, TriggerArea, TriggerEvent>
{
public:
    TriggerManager() = default;
    TriggerManager(const TriggerManager& other) = default;

    void AddTriggerArea(TriggerArea& trigger) { AddArea(trigger); }
    void RemoveTriggerArea(TriggerArea& trigger) { RemoveArea(trigger); }
    void ClearTriggerArea() { ClearAreas(); }
    std::size_t TriggerAreaCount() const { return AreaCount(); }

    // Receivers are not owned; one that goes away must be removed first.
    using TriggerRelayManager::AddReceiver;
    using TriggerRelayManager::ReceiverCount;
    using TriggerRelayManager::RemoveReceiver;
};

} // namespace Vantrel::Engine::LevelObjects
