#pragma once

#include "match/core/modes/GamePhase.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Core
{
class IGamePhaseManager;
}

namespace Vantrel::Engine
{

// The base of one match phase. The phase manager owns one per phase on its own object: it runs Process on
// every simulation tick while the phase is current, and Exit of the old phase then Enter of the new one once
// a change takes effect. Process may run before Enter (during a delayed change).
class GamePhaseStateMachine : public Platform::Behaviour
{
public:
    virtual Engine::GamePhase GamePhase() const = 0;
    // Waits one rendered frame, keeps the runner, then raises GamePhaseChangedEvent with this phase. Every
    // phase's own Enter awaits this first.
    virtual Platform::Task<void> Enter(Platform::Net::NetworkRunner& runner);
    virtual void Process() = 0;
    virtual Platform::Task<void> Exit() = 0;

    // The runner the phase was last entered with, or null.
    Platform::Net::NetworkRunner* Runner() const { return _runner.Get(); }
    // The phase manager that owns this phase (on the same object), else the locator's.
    Core::IGamePhaseManager* Phases() const;

protected:
    Platform::Ref<Platform::Net::NetworkRunner> _runner;
};

} // namespace Vantrel::Engine
