/*
 * Life checks read the networked values on demand, while damage changes hit points and notes the
 * attacker together.
 */
#include "hero/controller/AgentLife.h"

#include "platform/engine/GameObject.h"
#include "platform/net/NetworkBehaviour.h"

#include <algorithm>
#include <limits>

namespace Vantrel::Engine
{

bool AgentLife::IsActivated() const
{
    if (!_owner.gameObject().ActiveInHierarchy() || !_owner.HasState())
    {
        return false;
    }
    const NetState state = State();
    return state == NetState::Active || state == NetState::Groggy;
}

bool AgentLife::IsDead(bool ready) const
{
    return _owner.gameObject().ActiveInHierarchy() && ready && _owner.HasState() && State() == NetState::Dead;
}

void AgentLife::TakeDamage(Platform::Net::PlayerRef attacker, float damage)
{
    SetHp(std::max(Hp() - damage, 0.0f));
    _lastAttacker = attacker;
}

bool AgentLife::IsHit(float previous, float current)
{
    // The 0.1 margin leaves out tiny changes: from 10 to 9.95 is no hit, from 10 to 9.5 is one.
    return previous > 0.0f && previous - current > 0.1f;
}

bool AgentLife::IsEmptied(float previous, float current)
{
    // Requiring hit points beforehand keeps a change from 0 to 0 from counting as a second
    // emptying.
    return previous > 0.0f && current <= std::numeric_limits<float>::denorm_min();
}

} // namespace Vantrel::Engine
