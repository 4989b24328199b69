#pragma once

#include "match/core/hero/NetState.h"
#include "platform/net/Networked.h"
#include "platform/net/PlayerRef.h"

namespace Vantrel::Platform::Net
{
class NetworkBehaviour;
}

namespace Vantrel::Engine
{

// A runner's life: its networked life state and hit points, and the player whose damage it took last (for
// the record of who made it groggy).
class AgentLife
{
public:
    using StateValue = Platform::Net::Networked<NetState>;
    using HitPoints = Platform::Net::Networked<float>;

    AgentLife(Platform::Net::NetworkBehaviour& owner, StateValue& state, HitPoints& hp)
        : _owner(owner), _state(state), _hp(hp)
    {
    }
    AgentLife(const AgentLife&) = delete;
    AgentLife& operator=(const AgentLife&) = delete;

    NetState State() const { return _state.Get(); }
    void SetState(NetState value) { _state = value; }
    float Hp() const { return _hp.Get(); }
    void SetHp(float value) { _hp = value; }

    // The runner takes part in the race (active or groggy, and in the scene).
    bool IsActivated() const;
    // The runner died (`ready`: it finished its spawn).
    bool IsDead(bool ready) const;

    // The hit points go down by `damage` (not below 0), dealt by `attacker`.
    void TakeDamage(Platform::Net::PlayerRef attacker, float damage);
    void RecordAttacker(Platform::Net::PlayerRef attacker) { _lastAttacker = attacker; }
    Platform::Net::PlayerRef LastAttacker() const { return _lastAttacker; }
    void ForgetAttacker() { _lastAttacker = Platform::Net::PlayerRef::None(); }

    // The change from `previous` to `current` hit points is a hit worth showing.
    static bool IsHit(float previous, float current);
    // The change from `previous` to `current` hit points emptied them.
    static bool IsEmptied(float previous, float current);

private:
    Platform::Net::NetworkBehaviour& _owner;
    StateValue& _state;
    HitPoints& _hp;
    Platform::Net::PlayerRef _lastAttacker;
};

} // namespace Vantrel::Engine
