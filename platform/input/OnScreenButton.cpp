/*
 * Lets a button on the screen act as a key by queuing its press and release on the current input
 * system. The held flag pairs them, so repeated calls queue nothing more.
 */
#include "platform/input/OnScreenButton.h"

#include "platform/input/InputSystem.h"

namespace Vantrel::Platform
{

// The held state is not copied: the press belongs to the original.
OnScreenButton::OnScreenButton(const OnScreenButton& other) : Cloneable(other), _key(other._key) {}

void OnScreenButton::SetKey(KeyCode key)
{
    // A held key goes up before the button stands for another.
    Release();
    _key = key;
}

void OnScreenButton::Press()
{
    InputSystem* input = InputSystem::Current();
    if (_held || _key == KeyCode::None || input == nullptr || !IsActiveAndEnabled())
    {
        return;
    }
    input->PressKey(_key);
    _held = true;
}

void OnScreenButton::Release()
{
    if (!_held)
    {
        return;
    }
    _held = false;
    if (InputSystem* input = InputSystem::Current())
    {
        input->ReleaseKey(_key);
    }
}

void OnScreenButton::OnDisable()
{
    Release();
}

void OnScreenButton::OnDestroy()
{
    Release();
}

} // namespace Vantrel::Platform
