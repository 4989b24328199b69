#pragma once

#include "level/ClimbDirection.h"
#include "level/Grid.h"

#include <cstdint>
#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{

// One climbing-wall cell; `ID` indexes the theme's climb brush style list.
struct ClimbSave
{
    std::int32_t ID = 0;
    std::optional<UserLevelEditor::Grid> Grid;
    ClimbDirection Direction = ClimbDirection::Left;

    bool operator==(const ClimbSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
