#pragma once

#include <functional>

namespace Vantrel::Engine::UserLevelEditor
{

// What a save asks of the editor's scene around it: the checkpoint placements and their path line, and the
// grid helper, hidden while it runs (so the thumbnail shows none of them); the editor screen's saved popup.
// An unset member does nothing.
struct EditorSaveHooks
{
    std::function<void(bool visible)> SetCheckPointsVisible;
    std::function<void(bool visible)> SetGridHelperVisible;
    std::function<void()> ShowSavedPopup;
};

} // namespace Vantrel::Engine::UserLevelEditor
