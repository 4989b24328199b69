#pragma once

#include "platform/engine/math/Vector2Int.h"

namespace Vantrel::Engine::UserLevelEditor
{

// One node of a moving platform's path: its cell and the marker that shows it (an index into the path
// tool's markers, kept between sessions of the tool).
struct PathEditorNodeData
{
    Platform::Vector2Int Grid{0, 0};
    int Marker = 0;

    bool operator==(const PathEditorNodeData&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
