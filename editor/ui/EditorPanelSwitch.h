#pragma once

#include "editor/ui/EditorHudPanel.h"

#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{

// Keeps at most one of the HUD's palettes and selectors open; the counters show while none is.
class EditorPanelSwitch
{
public:
    // Closes panel when it is open; otherwise closes the open one and opens panel.
    void Toggle(EditorHudPanel panel);
    // Closes panel when it is open, and does nothing otherwise (a palette closing after its entry is chosen).
    void Close(EditorHudPanel panel);

    bool IsOpen(EditorHudPanel panel) const { return _open == panel; }
    std::optional<EditorHudPanel> Open() const { return _open; }
    bool AreCountersShown() const { return !_open.has_value(); }

private:
    std::optional<EditorHudPanel> _open;
};

} // namespace Vantrel::Engine::UserLevelEditor
