/*
 * Passes presses of the set and clear buttons to the HUD found among the row's parents and swaps
 * which of the two is visible. Awake registers the handlers and OnDestroy removes them, with
 * _wired telling whether there is anything to remove.
 */
#include "editor/ui/InteractionTriggerSlot.h"

#include "editor/ui/UserLevelEditorUI.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::Engine::UserLevelEditor
{

InteractionTriggerSlot::InteractionTriggerSlot(const InteractionTriggerSlot& other)
    : Cloneable(other), _btnSetTrigger(other._btnSetTrigger), _btnClearTrigger(other._btnClearTrigger)
{
}

// Searched on each press instead of being stored, so the row needs no HUD handed to it.
UserLevelEditorUI* InteractionTriggerSlot::EditorUI() const
{
    return GetComponentInParent<UserLevelEditorUI>(true);
}

void InteractionTriggerSlot::Awake()
{
    if (Platform::Button* button = _btnSetTrigger.Get())
    {
        _btnSetTriggerListener = button->OnClick().AddListener([this] { OnSetTriggerClicked(); });
    }
    if (Platform::Button* button = _btnClearTrigger.Get())
    {
        _btnClearTriggerListener = button->OnClick().AddListener([this] { OnClearTriggerClicked(); });
    }
    _wired = true;
}

void InteractionTriggerSlot::OnDestroy()
{
    if (!_wired)
    {
        return;
    }
    if (Platform::Button* button = _btnSetTrigger.Get())
    {
        button->OnClick().RemoveListener(_btnSetTriggerListener);
    }
    if (Platform::Button* button = _btnClearTrigger.Get())
    {
        button->OnClick().RemoveListener(_btnClearTriggerListener);
    }
    _wired = false;
}

void InteractionTriggerSlot::OnSetTriggerClicked()
{
    if (UserLevelEditorUI* hud = EditorUI())
    {
        // The HUD answers by putting its controller into trigger mode.
        hud->OnTriggerModeClicked();
    }
    // Runs whether or not a HUD was found, so the buttons follow the press itself.
    SetHasTrigger(true);
}

void InteractionTriggerSlot::OnClearTriggerClicked()
{
    if (UserLevelEditorUI* hud = EditorUI())
    {
        hud->OnClearTriggerClicked();
    }
    SetHasTrigger(false);
}

void InteractionTriggerSlot::SetHasTrigger(bool state)
{
    if (Platform::Button* clear = _btnClearTrigger.Get())
    {
        // The two buttons get opposite states: true shows clear and hides set.
        clear->gameObject().SetActive(state);
    }
    if (Platform::Button* set = _btnSetTrigger.Get())
    {
        set->gameObject().SetActive(!state);
    }
}

} // namespace Vantrel::Engine::UserLevelEditor
