#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{

// A rail; TargetGrid is the level cell of its other end. Element of `UserLevelData::InteractionRailSaves`.
struct UserInteractionRailSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::Rail;
    std::optional<UserLevelEditor::Grid> TargetGrid;

    bool operator==(const UserInteractionRailSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
