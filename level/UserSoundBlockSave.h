/*
 * Extends the shared interaction record with a pitch level.
 */
#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A sound block. Element of `UserLevelData::SoundBlockSaves`.
struct UserSoundBlockSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::SoundBlock;
    // A record whose level is not set holds 28, not 0.
    std::int32_t PitchLevel = 28;

    bool operator==(const UserSoundBlockSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
