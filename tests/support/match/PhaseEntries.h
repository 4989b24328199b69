/*
 * Stays registered on the event bus for its whole lifetime, adding each phase change to a tally
 * the caller owns and a sequence kept here.
 */
#pragma once

#include "match/core/modes/GamePhase.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"

#include <map>
#include <vector>

namespace Vantrel::Engine::Testing
{

// Counts the phase-change events by phase, in order: every peer's entry raises one in this process.
class PhaseEntries final : public Platform::EventListener<GamePhaseChangedEvent>
{
public:
    explicit PhaseEntries(std::map<GamePhase, int>& counts) : _counts(counts)
    {
        Platform::EventBus::Register<GamePhaseChangedEvent>(*this);
    }
    ~PhaseEntries() override { Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this); }
    // A default copy would never register, yet its destructor would still unregister.
    PhaseEntries(const PhaseEntries&) = delete;
    PhaseEntries& operator=(const PhaseEntries&) = delete;

    void OnEvent(const GamePhaseChangedEvent& event) override
    {
        // A phase not yet in the map starts at 0, so its first event makes 1.
        ++_counts[event.Phase];
        order.push_back(event.Phase);
    }

    std::vector<GamePhase> order;

private:
    // Must outlive this object, which holds only a reference.
    std::map<GamePhase, int>& _counts;
};

} // namespace Vantrel::Engine::Testing
