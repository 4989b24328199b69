/*
 * Owns the actions and bindings of one map and feeds the actions from the input system. While
 * enabled, a callback in the engine's Input stage reads each action's bindings, picks one value
 * and passes it to the action's Update. Actions must be added before the bindings that name them,
 * and composites before their parts. The mask and device filters are applied at every read.
 */
#include "platform/input/InputActionMap.h"

#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <stdexcept>

namespace Vantrel::Platform
{

InputActionMap::InputActionMap(std::string name, std::string id) : _name(std::move(name)), _id(std::move(id))
{
}

InputActionMap::~InputActionMap()
{
    // The stage callback captures this, so the hook is released before the members it uses are
    // destroyed.
    _hook.Reset();
}

InputAction& InputActionMap::AddAction(InputAction::Definition definition)
{
    // FindAction also compares ids, so a name equal to the id of an earlier action is rejected
    // too.
    if (FindAction(definition.name) != nullptr)
    {
        throw std::invalid_argument("action map '" + _name + "' has two actions named '" + definition.name +
                                    "'");
    }
    // Held by pointer so that an action keeps its address when the vector grows.
    _actions.push_back(std::make_unique<InputAction>(*this, std::move(definition)));
    return *_actions.back();
}

void InputActionMap::AddBinding(InputBinding binding)
{
    InputAction* action = FindAction(binding.action);
    if (action == nullptr)
    {
        throw std::invalid_argument("a binding of action map '" + _name + "' names the unknown action '" +
                                    binding.action + "'");
    }
    // A part may follow its composite or another part of it. After an ordinary binding, or as the
    // first binding, it has nothing to feed and throws.
    if (binding.isPartOfComposite &&
        (_bindings.empty() || !(_bindings.back().isComposite || _bindings.back().isPartOfComposite)))
    {
        throw std::invalid_argument("a composite part of action map '" + _name + "' follows no composite");
    }
    if (!binding.isComposite)
    {
        binding.control = InputControl::Parse(binding.path);
    }
    // Composite parts feed their composite and are not the action's own bindings.
    if (!binding.isPartOfComposite)
    {
        // The size before the push is the index the binding is about to get, so this must stay
        // ahead of the push_back.
        action->AddBinding(_bindings.size());
    }
    _bindings.push_back(std::move(binding));
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId) const
{
    for (const auto& action : _actions)
    {
        if (action->name() == nameOrId || (!action->id().empty() && action->id() == nameOrId))
        {
            return action.get();
        }
    }
    return nullptr;
}

void InputActionMap::Enable()
{
    if (_enabled)
    {
        return;
    }
    Engine* engine = Engine::Current();
    if (engine == nullptr)
    {
        throw std::logic_error("action map '" + _name + "' enabled without an engine");
    }
    InputSystem& input = InputSystem::Of(*engine);
    _enabled = true;
    for (const auto& action : _actions)
    {
        // Each action receives the present value of its controls, which it needs to tell a control
        // already held from a new press.
        action->Enable(ReadAction(*action, input));
    }
    _hook = engine->AddStageCallback(FrameStage::Input, [this, &input] { Update(input); });
}

void InputActionMap::Disable()
{
    if (!_enabled)
    {
        return;
    }
    _enabled = false;
    _hook.Reset();
    for (const auto& action : _actions)
    {
        action->Disable();
    }
}

void InputActionMap::Update(const InputSystem& input)
{
    if (!_enabled)
    {
        return;
    }
    for (const auto& action : _actions)
    {
        // A handler may disable the map during this loop; the remaining actions are then disabled
        // and ignore the update.
        action->Update(ReadAction(*action, input));
    }
}

bool InputActionMap::Counts(const InputBinding& binding) const
{
    // A composite is tested against the mask as well, so one outside the group is skipped along
    // with its parts, whatever their groups.
    if (bindingMask && !binding.InGroup(*bindingMask))
    {
        return false;
    }
    if (binding.control && devices &&
        std::find(devices->begin(), devices->end(), binding.control->DeviceKind()) == devices->end())
    {
        return false;
    }
    return binding.isComposite || binding.control.has_value();
}

Vector2 InputActionMap::ReadAction(const InputAction& action, const InputSystem& input) const
{
    Vector2 best;
    for (std::size_t index : action.bindingIndices())
    {
        const InputBinding& binding = _bindings[index];
        if (!Counts(binding))
        {
            continue;
        }
        const Vector2 value =
            binding.isComposite ? ReadComposite(index, input) : binding.control->ReadVector(input);
        // Values compete and are not added: (0.3, 0) and (0, 0.6) give (0, 0.6). On a tie the
        // earlier binding stays.
        if (value.SqrMagnitude() > best.SqrMagnitude())
        {
            best = value;
        }
    }
    return best;
}

// Reads the run of parts directly after the composite at index. Parts are filtered one by one, so
// a composite can lose single directions. Parts sharing a name give the larger value, and those
// with other names are ignored.
Vector2 InputActionMap::ReadComposite(std::size_t index, const InputSystem& input) const
{
    float up = 0.0f;
    float down = 0.0f;
    float left = 0.0f;
    float right = 0.0f;
    for (std::size_t i = index + 1; i < _bindings.size() && _bindings[i].isPartOfComposite; ++i)
    {
        const InputBinding& part = _bindings[i];
        if (!Counts(part))
        {
            continue;
        }
        const float value = part.control->ReadMagnitude(input);
        float* slot = part.name == "up"      ? &up
                      : part.name == "down"  ? &down
                      : part.name == "left"  ? &left
                      : part.name == "right" ? &right
                                             : nullptr;
        if (slot != nullptr)
        {
            *slot = std::max(*slot, value);
        }
    }
    // Opposite directions cancel out. Up and right both at 1 give (1, 1), which is shortened to
    // about (0.71, 0.71) so that diagonals are no stronger than straight directions.
    return Vector2::ClampMagnitude(Vector2(right - left, up - down), 1.0f);
}

} // namespace Vantrel::Platform
