/*
 * Passes the library's callbacks on to the ability, if there is one, and stores and restores the
 * hook's flying flag by tick for ticks that are run again.
 */
#include "items/wire/WireAbilityNetworkState.h"

#include "items/wire/WireAbility.h"
#include "items/wire/WireHook.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::Engine::Item
{

WireAbility* WireAbilityNetworkState::Ability() const
{
    return _ability != nullptr ? _ability : gameObject().GetComponent<WireAbility>();
}

void WireAbilityNetworkState::Spawned()
{
    // Flags stored under ticks before this spawn must not be found by a later restore.
    _hookFlying.Clear();
    if (WireAbility* ability = Ability())
    {
        ability->OnSpawned();
    }
}

void WireAbilityNetworkState::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    (void)runner;
    if (WireAbility* ability = Ability())
    {
        // The networked state may be written only while it still exists; OnDespawned runs either
        // way, after the reset.
        if (hasState)
        {
            WireState = WireStates::Ready;
        }
        ability->OnDespawned();
    }
}

void WireAbilityNetworkState::SaveLocalState(Platform::Net::Tick tick)
{
    const WireAbility* ability = Ability();
    const WireHook* hook = ability != nullptr ? ability->Hook() : nullptr;
    _hookFlying.Store(tick, hook != nullptr && hook->Flying());
}

void WireAbilityNetworkState::RestoreLocalState(Platform::Net::Tick tick)
{
    const WireAbility* ability = Ability();
    WireHook* hook = ability != nullptr ? ability->Hook() : nullptr;
    // A tick with no stored flag leaves the collider as it is, whereas a stored false turns it
    // off.
    if (const bool* flying = _hookFlying.Find(tick); flying != nullptr && hook != nullptr)
    {
        hook->EnableCollider(*flying);
    }
}

void WireAbilityNetworkState::OnActiveWireBoost()
{
    if (WireAbility* ability = Ability())
    {
        ability->OnActiveWireBoostChange();
    }
}

void WireAbilityNetworkState::OnWireStateChanged()
{
    if (WireAbility* ability = Ability())
    {
        ability->OnWireStateChange();
    }
}

} // namespace Vantrel::Engine::Item
