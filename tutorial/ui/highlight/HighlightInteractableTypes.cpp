/*
 * Looks for a usable control by running a fixed list of search functions and taking the first hit.
 */
#include "tutorial/ui/highlight/HighlightInteractableTypes.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "ui/hud/ClickHandler.h"
#include "ui/hud/TouchAutoHideJoystick.h"

namespace Vantrel::UI::Tutorial
{

// The order here is the priority, since FindFirst stops at the first match.
HighlightInteractableTypes::HighlightInteractableTypes()
    : _interactableTypeList{
          [](Platform::GameObject& e) -> Platform::Component*
          { return e.GetComponentInChildren<Platform::Button>(); },
          [](Platform::GameObject& e) -> Platform::Component*
          { return e.GetComponentInChildren<UI::TouchAutoHideJoystick>(); },
          [](Platform::GameObject& e) -> Platform::Component*
          { return e.GetComponentInChildren<Widgets::ClickHandler>(); },
          [](Platform::GameObject& e) -> Platform::Component*
          { return e.GetComponentInChildren<Platform::Toggle>(); },
      }
{
}

Platform::Component* HighlightInteractableTypes::FindFirst(Platform::GameObject& element) const
{
    // Type goes before depth: an element with a Toggle of its own and a Button on an active child
    // gives the Button, because one type is searched for throughout before the next.
    for (const Finder& find : _interactableTypeList)
    {
        if (Platform::Component* found = find(element))
        {
            return found;
        }
    }
    return nullptr;
}

} // namespace Vantrel::UI::Tutorial
