/*
 * Turns network callbacks and bus events into the hooks that a kind overrides. Spawned resets the
 * phase and tick count and then subscribes, and Despawned unsubscribes. Events must pass a server
 * check before they reach a hook.
 */
#include "levelobjects/managers/LevelObjectManager.h"

#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "platform/net/NetworkRunner.h"
#include "platform/toolkit/EventBus.h"

namespace Vantrel::Engine::LevelObjects
{

// The listening flag, last phase and tick count start from their defaults, so a copy of a
// listening manager still subscribes itself when it spawns.
LevelObjectManager::LevelObjectManager(const LevelObjectManager& other)
    : NetworkBehaviour(other), Platform::EventListener<GamePhaseChangedEvent>(),
      Platform::EventListener<PlatformObjectEvent>()
{
}

LevelObjectManager::~LevelObjectManager()
{
    // Listen(false) would not do here: during base destruction the virtual StopListening no longer
    // reaches the derived class.
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
    Platform::EventBus::Unregister<PlatformObjectEvent>(*this);
}

void LevelObjectManager::Spawned()
{
    // Without this reset, a manager spawned again would ignore a first phase equal to the last one
    // it saw.
    _lastPhase = GamePhase::None;
    _tickSteps = 0;
    Listen(true);
}

void LevelObjectManager::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    NetworkBehaviour::Despawned(runner, hasState);
    Listen(false);
}

void LevelObjectManager::Listen(bool on)
{
    // Ignoring repeats keeps StartListening and StopListening strictly paired.
    if (on == _listening)
    {
        return;
    }
    _listening = on;
    if (on)
    {
        Platform::EventBus::Register<GamePhaseChangedEvent>(*this);
        Platform::EventBus::Register<PlatformObjectEvent>(*this);
        StartListening();
    }
    else
    {
        Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
        Platform::EventBus::Unregister<PlatformObjectEvent>(*this);
        StopListening();
    }
}

bool LevelObjectManager::IsServerPeer() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    return runner != nullptr && runner->IsServer();
}

void LevelObjectManager::FixedUpdateNetwork()
{
    if (HasStateAuthority())
    {
        ++_tickSteps;
        TickStep();
    }
}

void LevelObjectManager::FollowTick(const Platform::Net::SnapshotInterpolation&)
{
    const Platform::Net::NetworkRunner* runner = Runner();
    if (runner != nullptr && runner->IsClient() && runner->IsForward())
    {
        ++_tickSteps;
        TickStep();
    }
}

void LevelObjectManager::Render()
{
    FrameStep();
}

void LevelObjectManager::OnEvent(const GamePhaseChangedEvent& event)
{
    // Every peer announces its own entry. Peers sharing a process hear each other's, late ones included: the
    // server takes an entry once, and only while its own phase machine (when there is one) stands in it.
    if (!IsServerPeer() || event.Phase == _lastPhase)
    {
        return;
    }
    const Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager();
    // A rejected event leaves _lastPhase alone, so the same phase can still be taken once the
    // phase machine reaches it.
    if (phases != nullptr && phases->CurrentPhase() != event.Phase)
    {
        return;
    }
    // Recorded before the hook, so an announcement of the same phase raised inside it is dropped.
    _lastPhase = event.Phase;
    OnPhaseEntered(event.Phase);
}

void LevelObjectManager::OnEvent(const PlatformObjectEvent& event)
{
    if (!IsServerPeer())
    {
        return;
    }
    // Anything other than AllDead counts as a single death, so a new event type would also land in
    // OnPlayerDead.
    if (event.EventType == PlatformObjectEvent::E::AllDead)
    {
        OnAllDead();
    }
    else
    {
        OnPlayerDead(event.PlayerRef);
    }
}

} // namespace Vantrel::Engine::LevelObjects
