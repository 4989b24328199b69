/*
 * Stops scrolling around an element by turning off both directions of the scroll views it finds,
 * with one record per view kept for Detach.
 */
#include "tutorial/ui/highlight/DisableScrollRectCommand.h"

#include "platform/engine/GameObject.h"

namespace Vantrel::UI::Tutorial
{

std::vector<Platform::ScrollRect*> DisableScrollRectCommand::ScrollViews(Platform::GameObject& element)
{
    std::vector<Platform::ScrollRect*> views;
    for (Platform::GameObject* at = &element; at != nullptr; at = at->ParentObject())
    {
        // An inactive object is only passed over; the walk still goes on to its parent.
        if (!at->ActiveInHierarchy())
        {
            continue;
        }
        if (auto* view = at->GetComponent<Platform::ScrollRect>())
        {
            views.push_back(view);
        }
    }
    return views;
}

bool DisableScrollRectCommand::IsAttachable(Platform::GameObject& element) const
{
    return !ScrollViews(element).empty();
}

void DisableScrollRectCommand::Attach(Platform::GameObject& element)
{
    for (Platform::ScrollRect* view : ScrollViews(element))
    {
        // The old directions are saved before they are cleared: a horizontal list inside a
        // vertical one gives (true, false) and then (false, true), innermost first.
        _records.push_back({Platform::Ref<Platform::ScrollRect>(view), view->Horizontal(), view->Vertical()});
        view->SetHorizontal(false);
        view->SetVertical(false);
    }
}

void DisableScrollRectCommand::Detach()
{
    for (const ScrollRectDirectionData& record : _records)
    {
        if (Platform::ScrollRect* view = record._scrollRect.Get())
        {
            view->SetHorizontal(record._previousHorizontal);
            view->SetVertical(record._previousVertical);
        }
    }
    // Emptied so that a later Detach can't write these old values again.
    _records.clear();
}

} // namespace Vantrel::UI::Tutorial
