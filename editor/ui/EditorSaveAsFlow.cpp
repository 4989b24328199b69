/*
 * Checks the name, writes the creator and name preferences and then hands over to
 * EditorSaveFlow::Run, whose result it returns. The strings and hooks are taken by value, so they
 * live in the coroutine across its waits.
 */
#include "editor/ui/EditorSaveAsFlow.h"

#include "editor/save/EditorLevelIdentity.h"
#include "editor/ui/EditorSaveFlow.h"
#include "platform/engine/PlayerPrefs.h"
#include "ui/levels/LevelNamePopupUIBase.h"

namespace Vantrel::Engine::UserLevelEditor
{

Platform::Task<bool> EditorSaveAsFlow::Run(std::string name, std::string userId, std::string userTag,
                                           EditorLevelSave& save, UserLevelEditorController& controller,
                                           EditorSaveFlowHooks hooks)
{
    Platform::Task<UI::LevelNamePopupUIBase::NameCheck> checking = UI::LevelNamePopupUIBase::CheckName(name);
    const UI::LevelNamePopupUIBase::NameCheck check = co_await checking;
    if (check == UI::LevelNamePopupUIBase::NameCheck::Taken)
    {
        if (hooks.ShowNameTaken)
        {
            hooks.ShowNameTaken(UI::LevelNamePopupUIBase::kNameTakenText);
        }
        co_return false;
    }
    // A result that is neither Taken nor Free also ends the flow, but without calling a hook.
    if (check != UI::LevelNamePopupUIBase::NameCheck::Free)
    {
        co_return false;
    }
    // Nothing is written before this point, so a refused name leaves the preferences as they were.
    Platform::PlayerPrefs::SetString(EditorLevelIdentity::kCreatorIdKey, userId);
    Platform::PlayerPrefs::SetString(EditorLevelIdentity::kCreatorTagKey, userTag);
    Platform::PlayerPrefs::SetString(EditorLevelIdentity::kMapNameKey, name);
    Platform::Task<bool> saving = EditorSaveFlow::Run(save, controller, std::move(hooks));
    co_return co_await saving;
}

} // namespace Vantrel::Engine::UserLevelEditor
