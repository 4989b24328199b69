#pragma once

#include "editor/grid/UserEditorInputMode.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Engine::UserLevelEditor
{

// One call the pointer input makes in a frame: to the camera (pan) or to the current tool.
struct PointerDispatch
{
    enum class Target
    {
        Camera,
        Tool,
    };

    Target To = Target::Tool;
    UserEditorInputMode Mode = UserEditorInputMode::NONE;
    Platform::Vector3 Position;

    bool operator==(const PointerDispatch&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
