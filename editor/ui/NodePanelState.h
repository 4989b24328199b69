#pragma once

#include "editor/paths/PathEditorMode.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The path-node panel and its buttons in a path tool state.
struct NodePanelState
{
    bool Shown = false;
    bool ConfirmShown = false;
    bool DeleteShown = false;
    bool MoveShown = false;

    // shownBefore: whether the panel shows now; moving a node keeps the panel as it is.
    static NodePanelState For(PathEditorMode mode, bool shownBefore);

    bool operator==(const NodePanelState&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
