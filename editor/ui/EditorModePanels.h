#pragma once

#include "editor/grid/UserLevelEditorMode.h"

namespace Vantrel::Engine::UserLevelEditor
{

// Which of the HUD's roots show in an editor mode, and which cursor the pointer takes.
struct EditorModePanels
{
    bool EditorPanel = true;
    bool PathModePanel = false;
    bool TriggerModePanel = false;
    bool PropertyPanel = true;
    bool EraserCursor = false;
    // False for a value outside the known modes: then only the cursor changes.
    bool ChangesPanels = true;

    static EditorModePanels For(UserLevelEditorMode mode);

    bool operator==(const EditorModePanels&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
