#pragma once

#include "level/Grid.h"

#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{

// The cells of two path-blocker points joined by one blocker line.
struct PathBlockerConnection
{
    std::optional<Grid> StartGrid;
    std::optional<Grid> EndGrid;

    bool operator==(const PathBlockerConnection&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
