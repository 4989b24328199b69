/*
 * Adds the angle, force, width, delays and trigger settings of one windmill to the shared
 * interaction record.
 */
#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A windmill. Element of `UserLevelData::WindmillSaves`.
struct UserWindmillSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::Windmill;
    float Angle = 0.0f;
    float ForceMultiplier = 28.0f;
    std::int32_t Width = 6;
    float DelayLaunch = 1.5f;
    float DelayLoop = 5.0f;
    bool IsTriggerAction = false;
    std::int32_t TriggerID = 1;

    // A new field joins this comparison by itself; the floats must match exactly, and a NaN equals
    // nothing.
    bool operator==(const UserWindmillSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
