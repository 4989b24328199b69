#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

#include <vector>

namespace Vantrel::UI
{

// A consent button that can be pressed only while every listed checkbox is ticked (no checkbox: always).
// Each showing starts with every checkbox off, so the consent is given again.
class EnableButtonInteractableOnCheckboxListTrue final
    : public Platform::Cloneable<EnableButtonInteractableOnCheckboxListTrue>
{
public:
    EnableButtonInteractableOnCheckboxListTrue() = default;
    EnableButtonInteractableOnCheckboxListTrue(const EnableButtonInteractableOnCheckboxListTrue& other);

    void OnToggleStateChanged(bool isOn);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Button> _button;
    VANTREL_FIELD(EnableButtonInteractableOnCheckboxListTrue, _button);
    std::vector<Platform::Ref<Platform::Toggle>> _preconditions;
    VANTREL_FIELD(EnableButtonInteractableOnCheckboxListTrue, _preconditions);
    std::vector<Platform::UIEvent<bool>::ListenerId> _listeners;
};

} // namespace Vantrel::UI
