/*
 * Holds the open panel in a single optional, so opening one replaces the other without a separate
 * close.
 */
#include "editor/ui/EditorPanelSwitch.h"

namespace Vantrel::Engine::UserLevelEditor
{

void EditorPanelSwitch::Toggle(EditorHudPanel panel)
{
    if (_open == panel)
    {
        _open.reset();
        return;
    }
    _open = panel;
}

void EditorPanelSwitch::Close(EditorHudPanel panel)
{
    if (_open == panel)
    {
        _open.reset();
    }
}

} // namespace Vantrel::Engine::UserLevelEditor
