/*
 * Extends the shared interaction record with an angle and a boost type that starts as Normal.
 */
#pragma once

#include "level/InteractionType.h"
#include "level/SmallBoostType.h"
#include "level/UserInteractionSave.h"

namespace Vantrel::Engine::UserLevelEditor
{

// A small boost pad. Element of `UserLevelData::SmallBoostPadSaves`.
struct UserSmallBoostPadSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::SmallBoostPad;
    float Angle = 0.0f;
    ::Vantrel::Engine::SmallBoostType BoostType = ::Vantrel::Engine::SmallBoostType::Normal;

    // Angle compares by value, not direction: 0 and 360 differ.
    bool operator==(const UserSmallBoostPadSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
