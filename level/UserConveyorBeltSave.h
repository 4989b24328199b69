/*
 * Adds length, speed and direction to the inherited cell of a belt.
 */
#pragma once

#include "level/ConveyorBeltDirection.h"
#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A conveyor belt. Element of `UserLevelData::ConveyorBeltSaves`.
struct UserConveyorBeltSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::ConveyorBelt;
    std::int32_t Length = 3;
    float Speed = 0.4f;
    ::Vantrel::Engine::ConveyorBeltDirection Direction = ::Vantrel::Engine::ConveyorBeltDirection::Left;

    // Speed is compared as an exact float, so two values a rounding step apart make the records
    // unequal.
    bool operator==(const UserConveyorBeltSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
