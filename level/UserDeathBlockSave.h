#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

namespace Vantrel::Engine::UserLevelEditor
{

// A death block. Element of `UserLevelData::DeathBlockSaves`.
struct UserDeathBlockSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::DeathBlock;

    bool operator==(const UserDeathBlockSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
