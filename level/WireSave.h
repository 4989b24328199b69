#pragma once

#include "level/Grid.h"

#include <cstdint>
#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{

// One wire cell; `ID` indexes the theme's wire brush style list.
struct WireSave
{
    std::int32_t ID = 0;
    std::optional<UserLevelEditor::Grid> Grid;

    bool operator==(const WireSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
