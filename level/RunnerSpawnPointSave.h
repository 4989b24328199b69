#pragma once

#include "level/Grid.h"
#include "level/SpawnPointDirection.h"

#include <optional>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// A serialisable spawn point record that no operation builds or reads; kept as part of the records' surface.
struct RunnerSpawnPointSave
{
    std::optional<UserLevelEditor::Grid> Grid;
    std::vector<UserLevelEditor::Grid> ChildPoints;
    Engine::SpawnPointDirection SpawnPointDirection = Engine::SpawnPointDirection::Right;
    bool IsStartingPoint = false;

    bool operator==(const RunnerSpawnPointSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
