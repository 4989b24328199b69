#pragma once

#include "platform/engine/Cloneable.h"
#include "skills/effect/VTNetworkEffect.h"

namespace Vantrel::Engine
{

// Vuva's first skill effect: when it is spawned the state authority puts the level's owner buffs on Vuva.
class VuvaActiveSkillA final : public Platform::Cloneable<VuvaActiveSkillA, VTNetworkEffect>
{
public:
    VuvaActiveSkillA() = default;
    VuvaActiveSkillA(const VuvaActiveSkillA& other) : Cloneable(other) {}

    bool IsActivated() const override { return true; }
    void Spawned() override;
};

} // namespace Vantrel::Engine
