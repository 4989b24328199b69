/*
 * Lifts a canvas by overriding its sorting, and keeps the canvas and its two old values from
 * Attach until Detach.
 */
#include "tutorial/ui/highlight/CanvasOverrideSortCommand.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace Vantrel::UI::Tutorial
{

bool CanvasOverrideSortCommand::IsAttachable(Platform::GameObject& element) const
{
    return element.GetComponent<Platform::Canvas>() != nullptr;
}

void CanvasOverrideSortCommand::Attach(Platform::GameObject& element)
{
    // Used unchecked below, so IsAttachable must have returned true for this element.
    Platform::Canvas* canvas = element.GetComponent<Platform::Canvas>();
    _canvas = canvas;
    // Read before the overrides are set; a second Attach to the same canvas without a Detach would
    // record true and 100 as the old values.
    _previousOverrideSorting = canvas->OverrideSorting();
    _previousSortingOrder = canvas->SortingOrder();
    canvas->SetOverrideSorting(OVERRIDE_SORTING);
    canvas->SetSortingOrder(SORTING_ORDER);
    // The labels rebuild under their new canvas.
    for (Platform::Text* text : element.GetComponentsInChildren<Platform::Text>())
    {
        Platform::GameObject& label = text->gameObject();
        label.SetActive(false);
        label.SetActive(true);
    }
}

void CanvasOverrideSortCommand::Detach()
{
    // A canvas that is gone by now has nothing to restore.
    if (Platform::Canvas* canvas = _canvas.Get())
    {
        canvas->SetOverrideSorting(_previousOverrideSorting);
        canvas->SetSortingOrder(_previousSortingOrder);
    }
    _canvas = nullptr;
}

} // namespace Vantrel::UI::Tutorial
