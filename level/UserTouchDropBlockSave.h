/*
 * Adds two timing values to the shared interaction record, with defaults of 2 for a block that
 * sets neither.
 */
#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

namespace Vantrel::Engine::UserLevelEditor
{

// A touch-drop block. Element of `UserLevelData::TouchDropBlockSaves`.
struct UserTouchDropBlockSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::TouchDropBlock;
    float Duration = 2.0f;
    float RespawnTime = 2.0f;

    // Compares the base record too; the static Type takes no part.
    bool operator==(const UserTouchDropBlockSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
