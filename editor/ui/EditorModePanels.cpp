/*
 * Maps an editor mode to a set of panel flags, starting from the struct's defaults and changing
 * only what differs for that mode.
 */
#include "editor/ui/EditorModePanels.h"

namespace Vantrel::Engine::UserLevelEditor
{

EditorModePanels EditorModePanels::For(UserLevelEditorMode mode)
{
    EditorModePanels panels;
    // Set ahead of the switch because the cases return early and would otherwise skip it.
    panels.EraserCursor = mode == UserLevelEditorMode::Eraser;
    switch (mode)
    {
    case UserLevelEditorMode::Select:
    case UserLevelEditorMode::Eraser:
    case UserLevelEditorMode::Tile:
    case UserLevelEditorMode::Interaction:
        return panels;
    case UserLevelEditorMode::Decoration:
        panels.PropertyPanel = false;
        return panels;
    case UserLevelEditorMode::Path:
        panels.EditorPanel = false;
        panels.PathModePanel = true;
        panels.PropertyPanel = false;
        return panels;
    case UserLevelEditorMode::Trigger:
        panels.EditorPanel = false;
        panels.TriggerModePanel = true;
        panels.PropertyPanel = false;
        return panels;
    }
    // Reached only by a value that matches no case, since each case returns.
    panels.ChangesPanels = false;
    return panels;
}

} // namespace Vantrel::Engine::UserLevelEditor
