/*
 * Connects the duplicate button to the HUD: Awake adds a click listener, OnDestroy removes it, and
 * a press finds the HUD among the row's parents and hands the work to it.
 */
#include "editor/ui/InteractionDuplicateSlot.h"

#include "editor/ui/UserLevelEditorUI.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The listener id and _wired are not copied, so a clone starts unwired and adds its own listener
// in Awake.
InteractionDuplicateSlot::InteractionDuplicateSlot(const InteractionDuplicateSlot& other)
    : Cloneable(other), _btnDuplicate(other._btnDuplicate)
{
}

UserLevelEditorUI* InteractionDuplicateSlot::EditorUI() const
{
    return GetComponentInParent<UserLevelEditorUI>(true);
}

void InteractionDuplicateSlot::Awake()
{
    if (Platform::Button* button = _btnDuplicate.Get())
    {
        _btnDuplicateListener = button->OnClick().AddListener([this] { OnDuplicateClicked(); });
    }
    _wired = true;
}

void InteractionDuplicateSlot::OnDestroy()
{
    if (!_wired)
    {
        return;
    }
    if (Platform::Button* button = _btnDuplicate.Get())
    {
        button->OnClick().RemoveListener(_btnDuplicateListener);
    }
    _wired = false;
}

void InteractionDuplicateSlot::OnDuplicateClicked()
{
    if (UserLevelEditorUI* hud = EditorUI())
    {
        hud->OnDuplicateClicked();
    }
}

} // namespace Vantrel::Engine::UserLevelEditor
