/*
 * Answers static input queries by forwarding them to whichever InputSystem is current at the
 * moment of the call. Nothing is cached here, so a change of the current system takes effect with
 * the next query. Most queries fall back to a neutral value when there is no system; GetTouch
 * throws instead.
 */
#include "platform/input/Input.h"

#include "platform/input/InputSystem.h"

#include <stdexcept>

namespace Vantrel::Platform
{

bool Input::GetKey(KeyCode key)
{
    const InputSystem* input = InputSystem::Current();
    return input != nullptr && input->GetKey(key);
}

bool Input::GetKeyDown(KeyCode key)
{
    const InputSystem* input = InputSystem::Current();
    return input != nullptr && input->GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key)
{
    const InputSystem* input = InputSystem::Current();
    return input != nullptr && input->GetKeyUp(key);
}

bool Input::AnyKey()
{
    const InputSystem* input = InputSystem::Current();
    return input != nullptr && input->AnyKey();
}

bool Input::AnyKeyDown()
{
    const InputSystem* input = InputSystem::Current();
    return input != nullptr && input->AnyKeyDown();
}

std::string Input::InputString()
{
    const InputSystem* input = InputSystem::Current();
    return input != nullptr ? input->InputString() : std::string();
}

// Mouse buttons are looked up as key codes, so they take the same path as keys, including the
// answer false without a system.
bool Input::GetMouseButton(int button)
{
    return GetKey(MouseButtonKey(button));
}

bool Input::GetMouseButtonDown(int button)
{
    return GetKeyDown(MouseButtonKey(button));
}

bool Input::GetMouseButtonUp(int button)
{
    return GetKeyUp(MouseButtonKey(button));
}

Vector3 Input::MousePosition()
{
    const InputSystem* input = InputSystem::Current();
    return input != nullptr ? Vector3(input->MousePosition()) : Vector3::Zero();
}

Vector2 Input::MouseScrollDelta()
{
    const InputSystem* input = InputSystem::Current();
    return input != nullptr ? input->MouseScrollDelta() : Vector2::Zero();
}

bool Input::MousePresent()
{
    const InputSystem* input = InputSystem::Current();
    return input != nullptr && input->MousePresent();
}

int Input::TouchCount()
{
    const InputSystem* input = InputSystem::Current();
    return input != nullptr ? static_cast<int>(input->Touches().size()) : 0;
}

Touch Input::GetTouch(int index)
{
    const InputSystem* input = InputSystem::Current();
    // The null test must come first because the size test dereferences input. With two touches,
    // indices 0 and 1 pass and 2 throws.
    if (input == nullptr || index < 0 || index >= static_cast<int>(input->Touches().size()))
    {
        throw std::out_of_range("Input::GetTouch: index out of bounds");
    }
    return input->Touches()[static_cast<std::size_t>(index)];
}

// True whenever a system is current, even while TouchCount is 0.
bool Input::TouchSupported()
{
    return InputSystem::Current() != nullptr;
}

} // namespace Vantrel::Platform
