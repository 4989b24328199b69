#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

namespace Vantrel::Engine::UserLevelEditor
{

// A pushing block. Element of `UserLevelData::PushingBlockSaves`.
struct UserPushingBlockSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::PushingBlock;

    bool operator==(const UserPushingBlockSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
