#pragma once

#include "level/Grid.h"

#include <cstdint>
#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{

// One decoration: `ID` equals the id of a decoration entry of the theme, `Grid` is its anchor cell and
// `Angle` its rotation about the view axis in degrees.
struct DecorationSave
{
    std::int32_t ID = 0;
    std::optional<UserLevelEditor::Grid> Grid;
    float Angle = 0.0f;

    bool operator==(const DecorationSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
