#pragma once

#include "levelobjects/trigger/TriggerRelayManager.h"
#include "levelobjects/trigger/TutorialTrigger.h"
#include "levelobjects/trigger/TutorialTriggerEvent.h"

#include <cstddef>

namespace Vantrel::Engine::LevelObjects
{

// The match's tutorial triggers. An announced trigger id (TutorialTriggerEvent of this session) is relayed
// to every peer through RPC_OnTrigger in the same way as the trigger areas' ids; no receiver is ever
// registered with it, so the relay reaches nobody: the tutorial's waiting command listens to the event
// itself. Every peer switches its triggers on when the race runs and off at a round's or the match's result.
class TutorialTriggerManager final
    : public TriggerRelayManager<TutorialTriggerManager, TutorialTrigger, TutorialTriggerEvent>
{
public:
    TutorialTriggerManager() = default;
    TutorialTriggerManager(const TutorialTriggerManager& other) = default;

    void AddTutorialTrigger(TutorialTrigger& trigger) { AddArea(trigger); }
    void RemoveTutorialTrigger(TutorialTrigger& trigger) { RemoveArea(trigger); }
    void ClearTutorialTrigger() { ClearAreas(); }
    std::size_t TutorialTriggerCount() const { return AreaCount(); }
};

} // namespace Vantrel::Engine::LevelObjects
