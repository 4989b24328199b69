/*
 * Adds a size, 15 in a new record, to the inherited cell; Type is static, so it takes no part in
 * the comparison.
 */
#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A checkpoint. Element of `UserLevelData::CheckPointSaves`.
struct UserCheckPointSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::CheckPoint;
    std::int32_t CheckPointSize = 15;

    bool operator==(const UserCheckPointSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
