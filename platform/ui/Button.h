#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/ISubmitHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Vantrel::Platform
{

// A control that raises its click event when clicked with the left button (or submitted while selected),
// while it is active and interactable.
class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler, public ISubmitHandler
{
public:
    Button() = default;
    Button(const Button& other) = default;

    UIEvent<>& OnClick() { return _onClick; }

    // Clicks the button as a pointer would (nothing when it is inactive or not interactable).
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnCloned(const CloneMap& map) override;

private:
    UIEvent<> _onClick;
};

} // namespace Vantrel::Platform
