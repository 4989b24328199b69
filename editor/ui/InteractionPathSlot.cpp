/*
 * Passes the presses of one button to the editor HUD among its parents. Awake adds the listener
 * and OnDestroy removes it by the id kept in between. The HUD is looked up at each press, not
 * stored.
 */
#include "editor/ui/InteractionPathSlot.h"

#include "editor/ui/UserLevelEditorUI.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The listener id and the wired flag stay at their defaults, since they belong to the other row's
// registration.
InteractionPathSlot::InteractionPathSlot(const InteractionPathSlot& other)
    : Cloneable(other), _btnPathMode(other._btnPathMode)
{
}

UserLevelEditorUI* InteractionPathSlot::EditorUI() const
{
    return GetComponentInParent<UserLevelEditorUI>(true);
}

void InteractionPathSlot::Awake()
{
    if (Platform::Button* button = _btnPathMode.Get())
    {
        _btnPathModeListener = button->OnClick().AddListener([this] { OnPathModeClicked(); });
    }
    _wired = true;
}

void InteractionPathSlot::OnDestroy()
{
    if (!_wired)
    {
        return;
    }
    if (Platform::Button* button = _btnPathMode.Get())
    {
        // The listener captures this, so it must not outlive the row.
        button->OnClick().RemoveListener(_btnPathModeListener);
    }
    _wired = false;
}

void InteractionPathSlot::OnPathModeClicked()
{
    if (UserLevelEditorUI* hud = EditorUI())
    {
        hud->OnPathModeClicked();
    }
}

} // namespace Vantrel::Engine::UserLevelEditor
