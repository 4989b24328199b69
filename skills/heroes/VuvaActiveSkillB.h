#pragma once

#include "platform/engine/Cloneable.h"
#include "skills/effect/VTNetworkEffect.h"

#include <set>

namespace Vantrel::Engine
{

// Vuva's shove: every agent its volume accepts gets the level's buffs and damage, once per agent for the
// effect's whole life.
class VuvaActiveSkillB final : public Platform::Cloneable<VuvaActiveSkillB, VTNetworkEffect>
{
public:
    VuvaActiveSkillB() = default;
    VuvaActiveSkillB(const VuvaActiveSkillB& other) : Cloneable(other) {}

    bool IsActivated() const override { return true; }
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    bool OnHit(Platform::GameObject& obj, IAgent* target) override;

    std::size_t HitCount() const { return _hitTargets.size(); }

private:
    std::set<IAgent*> _hitTargets;
};

} // namespace Vantrel::Engine
