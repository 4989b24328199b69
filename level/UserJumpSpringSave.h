/*
 * Adds an integer length and a float velocity to the inherited cell, which stays empty in a new
 * record until one is assigned.
 */
#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A jump spring. Element of `UserLevelData::JumpSpringSaves`.
struct UserJumpSpringSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::JumpSpring;
    std::int32_t Length = 2;
    float Velocity = 24.0f;

    bool operator==(const UserJumpSpringSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
