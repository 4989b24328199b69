#pragma once

#include "level/GridArray.h"
#include "level/InteractionType.h"
#include "level/SpawnPointDirection.h"
#include "level/UserInteractionSave.h"

#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{

// A spawn point; SubPoints holds four offsets from its own cell, one per start slot. Element of
// `UserLevelData::SpawnPointSaves`.
struct UserSpawnPointSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::SpawnPoint;
    std::optional<GridArray> SubPoints = GridArray(4);
    ::Vantrel::Engine::SpawnPointDirection Direction = ::Vantrel::Engine::SpawnPointDirection::Right;

    bool operator==(const UserSpawnPointSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
