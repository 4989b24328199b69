#pragma once

#include "level/Grid.h"

#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{

// The cells of two linked teleport areas.
struct TeleportAreaConnection
{
    std::optional<Grid> StartGrid;
    std::optional<Grid> EndGrid;

    bool operator==(const TeleportAreaConnection&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
