#pragma once

#include "level/Grid.h"
#include "level/RailObjectMode.h"

#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{

// The cell of an object that rides the rail under it, and its riding direction.
struct RailConnection
{
    std::optional<UserLevelEditor::Grid> Grid;
    RailObjectMode Mode = RailObjectMode::Normal;

    bool operator==(const RailConnection&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
