#pragma once

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// What a pointer frame is to the tools and the camera.
enum class UserEditorInputMode : std::int32_t
{
    NONE = 0,
    TouchOn = 1,
    TouchOff = 2,
    OnDrag = 3,
    MoveStart = 4,
    MoveEnd = 5,
    OnMove = 6,
};

} // namespace Vantrel::Engine::UserLevelEditor
