#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/ui/UIBehaviour.h"

#include <vector>

namespace Vantrel::Platform
{

class Toggle;

// Keeps at most one of its toggles on: turning one on turns the others off. Without allowSwitchOff it also
// keeps one on: turning the last one off is refused, and when enabled with none on it turns the first on.
class ToggleGroup : public Cloneable<ToggleGroup, UIBehaviour>
{
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other);
    ~ToggleGroup() override;

    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }

    // Turns every other toggle off (raising their value-changed events when sendCallback).
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Without allowSwitchOff and with no toggle on, turns the first registered toggle on.
    void EnsureValidState();
    bool AnyTogglesOn() const;
    // The toggles that are on, in registration order.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Turns every toggle off, even without allowSwitchOff.
    void SetAllTogglesOff(bool sendCallback = true);
    const std::vector<Toggle*>& Toggles() const { return _toggles; }

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    bool _allowSwitchOff = false;
    std::vector<Toggle*> _toggles;
};

} // namespace Vantrel::Platform
