/*
 * Runs layout passes over a tree of rectangles and decides where a requested pass must start.
 * MarkLayoutForRebuild climbs to the topmost affected rectangle and queues it on the root canvas;
 * ForceRebuildLayoutImmediate does the work on the spot. Each axis is measured from the children
 * up and then applied from the parents down.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Vantrel::Platform
{

namespace
{
// Accepts null, so callers can pass the parent of a topmost rectangle.
bool HasActiveLayoutGroup(const RectTransform* rect)
{
    if (rect == nullptr)
    {
        return false;
    }
    for (const LayoutGroup* group : rect->Parts().layoutGroups)
    {
        if (group->IsActive())
        {
            return true;
        }
    }
    return false;
}

bool HasActiveController(const RectTransform& rect)
{
    for (const auto& entry : rect.Parts().layoutControllers)
    {
        if (entry.owner->IsActiveAndEnabled())
        {
            return true;
        }
    }
    return false;
}

bool HasActiveElement(const RectTransform& rect)
{
    for (const auto& entry : rect.Parts().layoutElements)
    {
        if (entry.owner->IsActiveAndEnabled())
        {
            return true;
        }
    }
    return false;
}

template <class Action> void ForEachChildRect(RectTransform& rect, Action&& action)
{
    for (Transform* child : rect.Children())
    {
        if (auto* childRect = dynamic_cast<RectTransform*>(child))
        {
            action(*childRect);
        }
    }
}

// Children before parents.
void Calculate(RectTransform& rect, bool horizontal)
{
    if (!rect.gameObject().ActiveInHierarchy())
    {
        return;
    }
    // A rectangle with neither ends the descent, so elements further below it are not measured in
    // this pass.
    if (!HasActiveElement(rect) && !HasActiveLayoutGroup(&rect))
    {
        return;
    }
    ForEachChildRect(rect, [horizontal](RectTransform& child) { Calculate(child, horizontal); });
    // Index loop: an element may not add components, but stay safe against a list that changes.
    auto& elements = rect.Parts().layoutElements;
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        if (elements[i].owner->IsActiveAndEnabled())
        {
            if (horizontal)
            {
                elements[i].item->CalculateLayoutInputHorizontal();
            }
            else
            {
                elements[i].item->CalculateLayoutInputVertical();
            }
        }
    }
}

// Parents before children.
void Control(RectTransform& rect, bool horizontal)
{
    // The descent stops at a rectangle without an active controller; controllers below it need a
    // rebuild of their own.
    if (!rect.gameObject().ActiveInHierarchy() || !HasActiveController(rect))
    {
        return;
    }
    auto& controllers = rect.Parts().layoutControllers;
    // Two rounds over the same list: entries flagged `first` run in round 1, the others in round
    // 0, before any child is visited.
    for (int selfFirst = 1; selfFirst >= 0; --selfFirst)
    {
        for (std::size_t i = 0; i < controllers.size(); ++i)
        {
            const auto& entry = controllers[i];
            if (entry.first == (selfFirst == 1) && entry.owner->IsActiveAndEnabled())
            {
                if (horizontal)
                {
                    entry.item->SetLayoutHorizontal();
                }
                else
                {
                    entry.item->SetLayoutVertical();
                }
            }
        }
    }
    ForEachChildRect(rect, [horizontal](RectTransform& child) { Control(child, horizontal); });
}
} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot)
{
    Calculate(layoutRoot, true);
    Control(layoutRoot, true);
    // The vertical measuring comes after the widths are applied, because a height may depend on
    // the width, as with wrapped text.
    Calculate(layoutRoot, false);
    Control(layoutRoot, false);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect)
{
    RectTransform* root = &rect;
    // Climbs only through an unbroken chain of groups. If A and B are groups and C lies in B in A,
    // a change in C starts at A; if B has no active group, it stays at C.
    while (HasActiveLayoutGroup(root->ParentRect()))
    {
        root = root->ParentRect();
    }
    // No group above and no controller here means that no pass would move anything.
    if (root == &rect && !HasActiveController(rect))
    {
        return;
    }
    // The request goes to the nearest active root canvas, searched from the root upwards; without
    // one it is dropped.
    for (RectTransform* r = root; r != nullptr; r = r->ParentRect())
    {
        if (Canvas* canvas = r->Parts().canvas;
            canvas != nullptr && canvas->IsActive() && canvas->IsRootCanvas())
        {
            canvas->QueueLayoutRebuild(*root);
            return;
        }
    }
}

} // namespace Vantrel::Platform
