#pragma once

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's tool: what a pointer press does.
enum class UserLevelEditorMode : std::int32_t
{
    Select = 0,
    Eraser = 1,
    Tile = 2,
    Interaction = 3,
    Decoration = 4,
    Path = 5,
    Trigger = 6,
};

} // namespace Vantrel::Engine::UserLevelEditor
