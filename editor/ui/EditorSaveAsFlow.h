#pragma once

#include "editor/UserLevelEditorController.h"
#include "editor/save/EditorLevelSave.h"
#include "editor/ui/EditorSaveFlowHooks.h"
#include "platform/async/Task.h"

#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// The save-under-a-new-name popup's confirmation: a name one of the player's own levels has (asked of a
// built store, built first when needed) is refused with the name popups' message, so no own level is
// overwritten; otherwise the level becomes the signed-in player's under that name (the hand-off preferences)
// and the save button's flow runs.
class EditorSaveAsFlow
{
public:
    EditorSaveAsFlow() = delete;

    // True when the level was saved under the name. The save and the controller must outlive the task.
    static Platform::Task<bool> Run(std::string name, std::string userId, std::string userTag,
                                    EditorLevelSave& save, UserLevelEditorController& controller,
                                    EditorSaveFlowHooks hooks);
};

} // namespace Vantrel::Engine::UserLevelEditor
