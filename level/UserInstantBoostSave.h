/*
 * Adds one angle to the inherited cell; equality takes angles as plain numbers, so 0 and 360 count
 * as different.
 */
#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

namespace Vantrel::Engine::UserLevelEditor
{

// An instant boost. Element of `UserLevelData::InstantBoostSaves`.
struct UserInstantBoostSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::InstantBoost;
    float Angle = 0.0f;

    bool operator==(const UserInstantBoostSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
