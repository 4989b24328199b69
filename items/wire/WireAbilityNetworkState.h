#pragma once

#include "items/wire/WireAbilityData.h"
#include "items/wire/WireAbilityDataCodec.h"
#include "match/core/items/IWireAbility.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/LocalStateHistory.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/Networked.h"

#include <cstdint>

namespace Vantrel::Engine::Item
{

class WireAbility;

// The networked state of a runner's wire, on the runner's networked object beside its WireAbility: the
// swing record, the tick of the shot, the boost flag and the state, in this order. It hands the library's
// spawn, despawn and change callbacks to the ability, and keeps the hook's flying flag with each predicted
// tick so that a tick run again starts from the flag its first run started from.
class WireAbilityNetworkState final
    : public Platform::Cloneable<WireAbilityNetworkState, Platform::Net::NetworkBehaviour>
{
public:
    using WireStates = IWireAbility::WireState;

    Platform::Net::Networked<WireAbilityData, WireAbilityDataCodec> NetworkedAbilityData{
        this, "NetworkedAbilityData"};
    Platform::Net::Networked<std::int32_t> HookStartTick{this, "HookStartTick"};
    Platform::Net::Networked<bool> ActiveWireBoost{this, "ActiveWireBoost",
                                                   &WireAbilityNetworkState::OnActiveWireBoost};
    Platform::Net::Networked<WireStates> WireState{this, "WireState",
                                                   &WireAbilityNetworkState::OnWireStateChanged};

    WireAbilityNetworkState() = default;
    WireAbilityNetworkState(const WireAbilityNetworkState& other) : Cloneable(other) {}

    // The ability it serves (set by the ability when it is created).
    void Bind(WireAbility* ability) { _ability = ability; }
    // The ability it serves: the bound one, else the WireAbility on the same object.
    WireAbility* Ability() const;

    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;

protected:
    void SaveLocalState(Platform::Net::Tick tick) override;
    void RestoreLocalState(Platform::Net::Tick tick) override;

private:
    void OnActiveWireBoost();
    void OnWireStateChanged();

    WireAbility* _ability = nullptr;
    Platform::Net::LocalStateHistory<bool> _hookFlying;
};

} // namespace Vantrel::Engine::Item
