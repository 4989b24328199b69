#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/input/InputActionEvent.h"
#include "platform/input/InputActionPhase.h"
#include "platform/input/InputActionType.h"

#include <string>
#include <vector>

namespace Vantrel::Platform
{

class InputActionMap;

// A named input action of an action map. Its value is read from its bindings each frame while it is
// enabled: a value action reports the largest of its bindings' values, a button action is pressed while
// one of its controls is actuated to at least half. Notifications: started and performed when the control
// leaves rest (performed again for each change of a value action's value), canceled when it comes back.
//
// With the initial state check, a control already actuated when the action is enabled is reported at once;
// without it, such a control is ignored until it has been back at rest.
class InputAction
{
public:
    struct Definition
    {
        std::string name;
        std::string id;
        InputActionType type = InputActionType::Button;
        std::string expectedControlType;
        std::string interactions;
        bool initialStateCheck = false;
    };

    InputAction(InputActionMap& map, Definition definition);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return _definition.name; }
    const std::string& id() const { return _definition.id; }
    InputActionType type() const { return _definition.type; }
    const std::string& expectedControlType() const { return _definition.expectedControlType; }
    const std::string& interactions() const { return _definition.interactions; }
    bool initialStateCheck() const { return _definition.initialStateCheck; }
    InputActionMap& actionMap() const { return _map; }
    // Indices of its bindings in the map's list, in order.
    const std::vector<std::size_t>& bindingIndices() const { return _bindings; }

    bool enabled() const { return _phase != InputActionPhase::Disabled; }
    InputActionPhase phase() const { return _phase; }
    // Zero while at rest or disabled.
    Vector2 ReadVector2() const { return _value; }
    float ReadFloat() const { return _value.Magnitude(); }
    bool IsPressed() const;
    // Left rest in the last update.
    bool WasPressedThisFrame() const { return _pressedInUpdate; }

    InputActionEvent started;
    InputActionEvent performed;
    InputActionEvent canceled;

    // ---- driven by the map
    void AddBinding(std::size_t index) { _bindings.push_back(index); }
    // Enable with the value its controls give now; Update with each frame's value.
    void Enable(const Vector2& current);
    void Disable();
    void Update(const Vector2& value);

private:
    bool Actuated(const Vector2& value) const;
    void Raise(const InputActionEvent& event, InputActionPhase phase);

    InputActionMap& _map;
    Definition _definition;
    std::vector<std::size_t> _bindings;
    InputActionPhase _phase = InputActionPhase::Disabled;
    Vector2 _value;
    bool _waitForRest = false;
    bool _pressedInUpdate = false;
};

} // namespace Vantrel::Platform
