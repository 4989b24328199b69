#pragma once

#include <cstdint>

namespace Vantrel::Engine
{

// The condition a skill trigger action is bound to.
enum class SkillTriggerType : std::int32_t
{
    None = 0,
    OnAttack = 1,
    Timer = 2,
    Enhance = 3,
    OnHit = 4,
    Instant = 5,
    OnDeath = 6,
    OnSpawn = 7,
};

} // namespace Vantrel::Engine
