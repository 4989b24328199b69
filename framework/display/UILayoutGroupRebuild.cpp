/*
 * Finds the rect transform and layout group of its own object once, then runs a layout pass on
 * demand. Start takes the references and rebuilds at once; a Rebuild that arrives before Start
 * takes them itself.
 */
#include "framework/display/UILayoutGroupRebuild.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Vantrel::Core
{

void UILayoutGroupRebuild::TakeFields()
{
    // The cast yields null when the object's transform is not a RectTransform, and Rebuild then
    // returns early.
    _layoutGroup =
        Platform::Ref<Platform::RectTransform>(dynamic_cast<Platform::RectTransform*>(&transform()));
    _layoutGroupComponent =
        Platform::Ref<Platform::LayoutGroup>(gameObject().GetComponent<Platform::LayoutGroup>());
    _taken = true;
}

void UILayoutGroupRebuild::Start()
{
    TakeFields();
    Rebuild();
}

void UILayoutGroupRebuild::Rebuild()
{
    if (!_taken)
    {
        TakeFields();
    }
    Platform::RectTransform* rect = _layoutGroup.Get();
    if (rect == nullptr)
    {
        return;
    }
    if (Platform::LayoutGroup* group = _layoutGroupComponent.Get())
    {
        group->CalculateLayoutInputVertical();
        group->CalculateLayoutInputHorizontal();
        group->SetLayoutVertical();
        group->SetLayoutHorizontal();
    }
    // Runs even without a layout group, as only the rect is required.
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

} // namespace Vantrel::Core
