#pragma once

#include "level/Grid.h"

#include <optional>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// An array of cells whose slots may be empty (a spawn point's four sub-point offsets).
using GridArray = std::vector<std::optional<Grid>>;

} // namespace Vantrel::Engine::UserLevelEditor
