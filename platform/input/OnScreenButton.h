#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/input/KeyCode.h"

namespace Vantrel::Platform
{

// A button drawn on the screen that stands for a key: while it is pressed the current engine's input system
// holds the key, so whatever reads that key (an action map's binding, Input::GetKey) takes the press as the
// key's. The key is released when the button is released, disabled or destroyed. Whatever receives the
// touch calls Press and Release (the UI layer's OnScreenButtonPointer does, for pointer presses).
class OnScreenButton : public Cloneable<OnScreenButton>
{
public:
    OnScreenButton() = default;
    OnScreenButton(const OnScreenButton& other);

    KeyCode Key() const { return _key; }
    void SetKey(KeyCode key);
    bool IsHeld() const { return _held; }

    void Press();
    void Release();

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    KeyCode _key = KeyCode::None;
    VANTREL_FIELD_NAMED(OnScreenButton, _key, "key");
    bool _held = false;
};

} // namespace Vantrel::Platform
