#pragma once

#include <cstdint>

namespace Vantrel::Engine
{

// What a skill trigger action does; each built kind registers its builder under its type.
enum class SkillTriggerActionType : std::int32_t
{
    None = 0,
    MakeEffect = 1,
    UpdateTargetStat = 2,
    UpdateBaseHealth = 3,
    AttackTarget = 4,
    OnDeathSuicide = 5,
    OnDeathSpawnMinion = 6,
    OnDeathGetShard = 7,
    Dash = 8,
    Taunt = 9,
};

} // namespace Vantrel::Engine
