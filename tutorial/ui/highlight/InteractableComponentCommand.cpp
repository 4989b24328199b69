/*
 * Pairs a check for existing controls with adding a Button, and remembers that Button so that
 * Detach destroys just what Attach added.
 */
#include "tutorial/ui/highlight/InteractableComponentCommand.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "tutorial/ui/highlight/HighlightInteractableTypes.h"

namespace Vantrel::UI::Tutorial
{

bool InteractableComponentCommand::IsAttachable(Platform::GameObject& element) const
{
    // A control on an active child counts too, so such an element isn't attachable.
    return HighlightInteractableTypes().FindFirst(element) == nullptr;
}

void InteractableComponentCommand::Attach(Platform::GameObject& element)
{
    _attachedButton = &element.AddComponent<Platform::Button>();
}

void InteractableComponentCommand::Detach()
{
    if (Platform::Button* added = _attachedButton.Get())
    {
        Platform::Object::Destroy(added);
    }
    _attachedButton = nullptr;
}

} // namespace Vantrel::UI::Tutorial
