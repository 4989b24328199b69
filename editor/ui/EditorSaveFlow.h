#pragma once

#include "editor/UserLevelEditorController.h"
#include "editor/save/EditorLevelSave.h"
#include "editor/ui/EditorSaveFlowHooks.h"
#include "platform/async/Task.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The save button's flow: the analytics event, the waiting popup over a hidden background while the level
// is saved, and the edit history marked saved only when the save wrote, uploaded and registered the level,
// so a refused or failed save keeps the quit question. An error shows the failed-to-save message and is
// logged; the popup and background are restored in every outcome.
class EditorSaveFlow
{
public:
    static constexpr const char* AnalyticsEvent = "user_level_save";

    EditorSaveFlow() = delete;

    // True when the level was saved. The save and the controller must outlive the task.
    static Platform::Task<bool> Run(EditorLevelSave& save, UserLevelEditorController& controller,
                                    EditorSaveFlowHooks hooks);
};

} // namespace Vantrel::Engine::UserLevelEditor
