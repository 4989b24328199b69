#pragma once

#include <cstdint>

namespace Vantrel::Engine
{

// The moments that play a configured haptic and camera shake.
enum class HapticTriggerEvent : std::int32_t
{
    TargetDead = 0,
    OwnerDead = 1,
    WireBoost = 2,
    TargetHitSkill = 3,
};

} // namespace Vantrel::Engine
