/*
 * Holds plain pointers to the registered toggles and enforces the rule on how many may be on.
 * Toggles add and remove themselves as they are enabled and disabled, and report here when turned
 * on; the group answers by calling their setters, which come back into Toggle::Set. Since those
 * setters can run listeners, loops that call them work on a copy of the list.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace Vantrel::Platform
{

ToggleGroup::ToggleGroup(const ToggleGroup& other) : Cloneable(other), _allowSwitchOff(other._allowSwitchOff)
{
    // The copy's toggles register themselves when they are enabled.
}

ToggleGroup::~ToggleGroup()
{
    // Clears the toggles' back pointers, so none of them later unregisters from a destroyed group.
    for (Toggle* toggle : _toggles)
    {
        if (toggle->_registeredGroup == this)
        {
            toggle->_registeredGroup = nullptr;
        }
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle)
{
    // Registering twice leaves one entry, at its first position.
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end())
    {
        _toggles.push_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle)
{
    // Does nothing for a toggle that is not in the list; the others keep their order.
    std::erase(_toggles, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback)
{
    // A toggle outside the list cannot turn the members off.
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end())
    {
        return;
    }
    // Copy: turning a toggle off runs listeners that may change the group.
    const std::vector<Toggle*> toggles = _toggles;
    for (Toggle* other : toggles)
    {
        if (other == &toggle)
        {
            continue;
        }
        if (sendCallback)
        {
            other->SetIsOn(false);
        }
        else
        {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

void ToggleGroup::EnsureValidState()
{
    // The check for an empty list guards front(); with no toggles the rule waits until there are
    // some.
    if (!_allowSwitchOff && !AnyTogglesOn() && !_toggles.empty())
    {
        Toggle* first = _toggles.front();
        first->SetIsOn(true);
        // Set skips the group when the group or the toggle is inactive, so the others are told
        // here in any case.
        NotifyToggleOn(*first);
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    // Looks at registered toggles only, so a disabled toggle that is still on does not count.
    // False for an empty group.
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    std::copy_if(_toggles.begin(), _toggles.end(), std::back_inserter(on),
                 [](const Toggle* t) { return t->IsOn(); });
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const
{
    // The earliest registered toggle that is on, or null when none is.
    auto it = std::find_if(_toggles.begin(), _toggles.end(), [](const Toggle* t) { return t->IsOn(); });
    return it == _toggles.end() ? nullptr : *it;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    const bool allow = _allowSwitchOff;
    // Without this, Toggle::Set would turn the last toggle straight back on. The setting is put
    // back after the loop.
    _allowSwitchOff = true;
    const std::vector<Toggle*> toggles = _toggles;
    for (Toggle* toggle : toggles)
    {
        if (sendCallback)
        {
            toggle->SetIsOn(false);
        }
        else
        {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    _allowSwitchOff = allow;
}

} // namespace Vantrel::Platform
