/*
 * Keeps a button enabled exactly while all the listed checkboxes are on. Awake subscribes to each
 * checkbox, and every change event leads to OnToggleStateChanged, which re-reads the whole list.
 * OnEnable resets the checkboxes, and OnDestroy undoes the subscriptions.
 */
#include "ui/title/EnableButtonInteractableOnCheckboxListTrue.h"

#include <algorithm>

namespace Vantrel::UI
{

// Listener ids are not copied, because they belong to the source object's subscriptions; a copy
// makes its own in Awake.
EnableButtonInteractableOnCheckboxListTrue::EnableButtonInteractableOnCheckboxListTrue(
    const EnableButtonInteractableOnCheckboxListTrue& other)
    : Cloneable(other), _button(other._button), _preconditions(other._preconditions)
{
}

void EnableButtonInteractableOnCheckboxListTrue::Awake()
{
    if (Platform::Button* button = _button.Get())
    {
        button->SetInteractable(false);
    }
    _listeners.clear();
    for (const Platform::Ref<Platform::Toggle>& toggle : _preconditions)
    {
        Platform::Toggle* checkbox = toggle.Get();
        // A missing checkbox still gets a placeholder id, so that _listeners[i] matches
        // _preconditions[i] when OnDestroy removes them.
        _listeners.push_back(checkbox != nullptr ? checkbox->OnValueChanged().AddListener(
                                                       [this](bool isOn) { OnToggleStateChanged(isOn); })
                                                 : Platform::UIEvent<bool>::ListenerId{});
    }
}

void EnableButtonInteractableOnCheckboxListTrue::OnDestroy()
{
    for (std::size_t i = 0; i < _listeners.size() && i < _preconditions.size(); ++i)
    {
        if (Platform::Toggle* checkbox = _preconditions[i].Get())
        {
            checkbox->OnValueChanged().RemoveListener(_listeners[i]);
        }
    }
    _listeners.clear();
}

void EnableButtonInteractableOnCheckboxListTrue::OnEnable()
{
    for (const Platform::Ref<Platform::Toggle>& toggle : _preconditions)
    {
        if (Platform::Toggle* checkbox = toggle.Get())
        {
            checkbox->SetIsOn(false);
        }
    }
    // Evaluated directly as well, so the button is right even if no checkbox changed above.
    OnToggleStateChanged(false);
}

void EnableButtonInteractableOnCheckboxListTrue::OnToggleStateChanged(bool isOn)
{
    (void)isOn;
    Platform::Button* button = _button.Get();
    if (button == nullptr)
    {
        return;
    }
    // The event's value covers one checkbox only, so all are read again. A missing checkbox counts
    // as off and keeps the button disabled.
    button->SetInteractable(std::all_of(_preconditions.begin(), _preconditions.end(),
                                        [](const Platform::Ref<Platform::Toggle>& toggle)
                                        { return toggle.Get() != nullptr && toggle.Get()->IsOn(); }));
}

} // namespace Vantrel::UI
