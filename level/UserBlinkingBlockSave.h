/*
 * Adds two durations to the inherited cell; the defaulted equality compares the base part too, so
 * blocks alike in timing but not in cell differ.
 */
#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

namespace Vantrel::Engine::UserLevelEditor
{

// A blinking block. Element of `UserLevelData::BlinkingBlockSaves`.
struct UserBlinkingBlockSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::BlinkingBlock;
    float DurationOn = 2.0f;
    float DurationOff = 2.0f;

    bool operator==(const UserBlinkingBlockSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
