/*
 * Keeps a canvas group reachable from its rectangle's parts, so that a walk up the rectangles
 * finds groups without searching components. The setters, enabling and disabling all advance the
 * UI generation, while AllowsInteraction reads the groups' flags afresh on each call.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/math/Mathf.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIGeneration.h"

namespace Vantrel::Platform
{

CanvasGroup::CanvasGroup()
{
    Register();
}

CanvasGroup::CanvasGroup(const CanvasGroup& other)
    : Cloneable(other), _alpha(other._alpha), _interactable(other._interactable),
      _blocksRaycasts(other._blocksRaycasts), _ignoreParentGroups(other._ignoreParentGroups)
{
    Register();
}

CanvasGroup::~CanvasGroup()
{
    // Clears the slot only while it still points here, since another group registered later on the
    // same rectangle has overwritten it.
    if (RectTransform* rect = GetRectTransform(); rect != nullptr && rect->Parts().canvasGroup == this)
    {
        rect->Parts().canvasGroup = nullptr;
    }
}

void CanvasGroup::Register()
{
    if (RectTransform* rect = GetRectTransform())
    {
        rect->Parts().canvasGroup = this;
    }
}

void CanvasGroup::SetAlpha(float alpha)
{
    _alpha = Mathf::Clamp01(alpha);
    UIGeneration::Advance();
}

void CanvasGroup::SetInteractable(bool value)
{
    _interactable = value;
    UIGeneration::Advance();
}

void CanvasGroup::SetBlocksRaycasts(bool value)
{
    _blocksRaycasts = value;
    UIGeneration::Advance();
}

void CanvasGroup::SetIgnoreParentGroups(bool value)
{
    _ignoreParentGroups = value;
    UIGeneration::Advance();
}

void CanvasGroup::OnEnable()
{
    UIGeneration::Advance();
}

void CanvasGroup::OnDisable()
{
    UIGeneration::Advance();
}

bool CanvasGroup::AllowsInteraction(const RectTransform* rect)
{
    for (const RectTransform* r = rect; r != nullptr; r = r->ParentRect())
    {
        const CanvasGroup* group = r->Parts().canvasGroup;
        // An inactive group is skipped whole, so its ignoreParentGroups does not end the walk
        // either.
        if (group == nullptr || !group->IsActive())
        {
            continue;
        }
        // Tested before ignoreParentGroups: a group that is not interactable blocks its subtree
        // even when it ignores its parents.
        if (!group->_interactable)
        {
            return false;
        }
        if (group->_ignoreParentGroups)
        {
            return true;
        }
    }
    return true;
}

} // namespace Vantrel::Platform
