/*
 * Keeps an on/off state in step with its group, its graphic and its listeners. Clicks, submits and
 * setters all pass through Set, which changes the state, lets the group settle it, fades the
 * graphic and then raises the event. Group membership follows the enabled state: OnEnable
 * registers the toggle and OnDisable removes it, while the chosen group is remembered in between.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/CloneMap.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ToggleGroup.h"

namespace Vantrel::Platform
{

// _registeredGroup is not copied and stays null: the group's list does not hold the copy until it
// is enabled and joins by itself.
Toggle::Toggle(const Toggle& other)
    : IEventSystemHandler(other), Cloneable(other), IPointerClickHandler(other), ISubmitHandler(other),
      _isOn(other._isOn), _group(other._group), _graphic(other._graphic),
      _toggleTransition(other._toggleTransition), _onValueChanged(other._onValueChanged)
{
}

Toggle::~Toggle()
{
    // The raw pointer is used only while the Ref still gives the same group.
    if (_registeredGroup != nullptr && _group.Get() == _registeredGroup)
    {
        _registeredGroup->UnregisterToggle(*this);
    }
}

void Toggle::OnCloned(const CloneMap& map)
{
    Selectable::OnCloned(map);
    // Makes the clone use the copied group and graphic when those lie in the cloned tree.
    _group = map.Map(_group);
    _graphic = map.Map(_graphic);
    _onValueChanged.OnCloned(map);
}

void Toggle::SetGroup(ToggleGroup* group)
{
    JoinGroup(group, true);
}

void Toggle::JoinGroup(ToggleGroup* group, bool notify)
{
    if (_registeredGroup != nullptr && _group.Get() == _registeredGroup)
    {
        _registeredGroup->UnregisterToggle(*this);
    }
    _registeredGroup = nullptr;
    _group = Ref<ToggleGroup>(group);
    // An inactive toggle only remembers the group; OnEnable registers it later.
    if (group != nullptr && IsActive())
    {
        // Registration must come first, because NotifyToggleOn ignores a toggle that is not in the
        // group's list.
        group->RegisterToggle(*this);
        _registeredGroup = group;
        if (notify && _isOn)
        {
            group->NotifyToggleOn(*this);
        }
    }
}

void Toggle::SetGraphic(Graphic* graphic)
{
    _graphic = Ref<Graphic>(graphic);
    PlayEffect(true);
}

void Toggle::Set(bool value, bool sendCallback)
{
    // This also ends the recursion when the group turns off toggles that are already off.
    if (_isOn == value)
    {
        return;
    }
    // Stored before the group is asked, so AnyTogglesOn sees the new state. When B is turned on
    // while A is on, B already counts as on, and so the group's request to turn A off is accepted.
    _isOn = value;
    ToggleGroup* group = _group.Get();
    if (group != nullptr && group->IsActive() && IsActive())
    {
        if (_isOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff()))
        {
            // Refuses to turn the last toggle off when the group needs one on.
            _isOn = true;
            group->NotifyToggleOn(*this, sendCallback);
        }
    }
    PlayEffect(_toggleTransition == ToggleTransition::None);
    if (sendCallback)
    {
        // Passes the settled state, not the argument, as the group may have turned a request for
        // false back to true. Toggles the group turned off have raised their events before this
        // one.
        _onValueChanged.Invoke(_isOn);
    }
}

void Toggle::InternalToggle()
{
    if (!IsActive() || !IsInteractable())
    {
        return;
    }
    SetIsOn(!_isOn);
}

void Toggle::PlayEffect(bool instant)
{
    if (Graphic* graphic = _graphic.Get())
    {
        // Fades to full or zero alpha over 0.1, or at once when instant.
        graphic->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.Button() != PointerEventData::InputButton::Left)
    {
        return;
    }
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData& eventData)
{
    (void)eventData;
    InternalToggle();
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    // Joins without notifying, so enabling a toggle does not turn the others off.
    JoinGroup(_group.Get(), false);
    PlayEffect(true);
}

void Toggle::OnDisable()
{
    if (_registeredGroup != nullptr && _group.Get() == _registeredGroup)
    {
        _registeredGroup->UnregisterToggle(*this);
    }
    // _group is kept, so the next OnEnable joins the same group again.
    _registeredGroup = nullptr;
    Selectable::OnDisable();
}

} // namespace Vantrel::Platform
