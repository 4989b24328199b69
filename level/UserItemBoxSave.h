#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

namespace Vantrel::Engine::UserLevelEditor
{

// An item box. Element of `UserLevelData::ItemBoxSaves`.
struct UserItemBoxSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::ItemBox;

    bool operator==(const UserItemBoxSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
