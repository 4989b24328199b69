#pragma once

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The path tool's state: waiting for a touch, a new node offered at the touched cell, a node selected, or
// the selected node waiting for its new cell.
enum class PathEditorMode : std::int32_t
{
    None = 0,
    Create = 1,
    Select = 2,
    Move = 3,
};

} // namespace Vantrel::Engine::UserLevelEditor
