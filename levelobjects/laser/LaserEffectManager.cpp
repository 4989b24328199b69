/*
 * Carries laser transitions from the server to the peers. A LaserEffectEvent raised by a laser
 * enters OnEvent, is rounded and leaves as the matching RPC, whose body finds the laser by cell in
 * _laserEffects and updates it. Lasers must therefore be registered on each peer under the same
 * cell, or that peer's copy misses the update.
 */
#include "levelobjects/laser/LaserEffectManager.h"

#include "platform/toolkit/EventBus.h"

#include <cmath>

namespace Vantrel::Engine::LevelObjects
{

// The copy starts with an empty registry, and its RPC members are built anew, bound to the copy
// rather than to the source.
LaserEffectManager::LaserEffectManager(const LaserEffectManager& other)
    : Cloneable(other), Platform::EventListener<LaserEffectEvent>()
{
}

LaserEffectManager::~LaserEffectManager()
{
    Platform::EventBus::Unregister<LaserEffectEvent>(*this);
}

// Reads the cell at the moment of the call, so the laser needs its SetUserData first; a later
// change of cell would not move the entry.
bool LaserEffectManager::Register(LaserEffect& laserEffect)
{
    return _laserEffects.Register(laserEffect, laserEffect.Grid());
}

void LaserEffectManager::StartListening()
{
    Platform::EventBus::Register<LaserEffectEvent>(*this);
}

void LaserEffectManager::StopListening()
{
    Platform::EventBus::Unregister<LaserEffectEvent>(*this);
}

// Does nothing on a peer without state authority; that peer's lasers are reset when the
// authority's call arrives.
void LaserEffectManager::Initialize()
{
    if (HasStateAuthority())
    {
        RPC_OnInitialize();
    }
}

void LaserEffectManager::OnInitialize()
{
    _laserEffects.ForEach([](LaserEffect& laser) { laser.Reset(); });
}

void LaserEffectManager::SetStatus(Cell cell, Status status, const Platform::Vector3& direction)
{
    if (LaserEffect* laser = _laserEffects.Find(cell))
    {
        laser->SetLaserType(status, direction);
    }
}

void LaserEffectManager::OnChangeRotateSpeed(Cell cell, float rotateSpeed)
{
    if (LaserEffect* laser = _laserEffects.Find(cell))
    {
        laser->ChangeRotateSpeed(rotateSpeed);
    }
}

float LaserEffectManager::Quantise(float value)
{
    // Works in double and rounds to the nearest thousandth: 0.70710678 becomes 707.10678, then
    // 707, then 0.707.
    return static_cast<float>(std::round(static_cast<double>(value) * 1000.0) / 1000.0);
}

Platform::Vector3 LaserEffectManager::Quantise(const Platform::Vector3& value)
{
    return Platform::Vector3(Quantise(value.x), Quantise(value.y), Quantise(value.z));
}

void LaserEffectManager::OnEvent(const LaserEffectEvent& event)
{
    // Peers sharing a process may also share the event bus, so a manager without authority must
    // not relay.
    if (!IsServerPeer() || !HasStateAuthority())
    {
        return;
    }
    const Platform::Vector3 direction = Quantise(event.Direction);
    switch (event.EventType)
    {
    case LaserEffectEvent::E::FindTarget:
        RPC_OnFindTarget(event.Grid, direction);
        break;
    case LaserEffectEvent::E::BeforeLaunch:
        RPC_OnBeforeLaunch(event.Grid, direction);
        break;
    case LaserEffectEvent::E::Launch:
        RPC_OnLaunch(event.Grid, direction);
        break;
    case LaserEffectEvent::E::AfterLaunch:
        RPC_OnAfterLaunch(event.Grid, direction);
        break;
    case LaserEffectEvent::E::ChangeInterval:
        RPC_OnChangeRotateSpeed(event.Grid, Quantise(event.RotateSpeed));
        break;
    }
}

void LaserEffectManager::OnPhaseEntered(GamePhase phase)
{
    // A level without lasers has nothing to tell the peers.
    if (phase == GamePhase::RoundResult && _laserEffects.Count() > 0)
    {
        Initialize();
    }
}

} // namespace Vantrel::Engine::LevelObjects
