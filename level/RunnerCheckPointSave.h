#pragma once

#include "level/Grid.h"

#include <cstdint>
#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{

// A serialisable checkpoint record that no operation builds or reads; kept as part of the records' surface.
struct RunnerCheckPointSave
{
    std::optional<UserLevelEditor::Grid> Grid;
    float Angle = 0.0f;
    std::int32_t Height = 5;

    bool operator==(const RunnerCheckPointSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
