/*
 * Resizes a rectangle to its content's minimum or preferred size, one axis at a time, through the
 * layout controller interface. The fitter enters itself in the rectangle's layout controllers on
 * construction and leaves on destruction. Changing a mode, enabling and disabling mark the layout
 * for rebuild.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace Vantrel::Platform
{

ContentSizeFitter::ContentSizeFitter()
{
    Register();
}

ContentSizeFitter::ContentSizeFitter(const ContentSizeFitter& other)
    : Cloneable(other), ILayoutSelfController(other), _horizontal(other._horizontal),
      _vertical(other._vertical)
{
    Register();
}

ContentSizeFitter::~ContentSizeFitter()
{
    if (RectTransform* rect = GetRectTransform())
    {
        RectTransformParts::Remove<ILayoutController>(rect->Parts().layoutControllers, this);
    }
}

void ContentSizeFitter::Register()
{
    if (RectTransform* rect = GetRectTransform())
    {
        RectTransformParts::Add<ILayoutController>(rect->Parts().layoutControllers, this, this, true);
    }
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode)
{
    _horizontal = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode)
{
    _vertical = mode;
    SetDirty();
}

void ContentSizeFitter::SetDirty()
{
    if (RectTransform* rect = GetRectTransform())
    {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void ContentSizeFitter::Fit(int axis)
{
    RectTransform* rect = GetRectTransform();
    const FitMode mode = axis == 0 ? _horizontal : _vertical;
    // An unconstrained axis keeps its size, so one axis can follow the content while the other
    // stays free.
    if (rect == nullptr || mode == FitMode::Unconstrained)
    {
        return;
    }
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    const auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    // Setting the size only when it differs leaves a settled rectangle untouched when the same
    // pass runs again.
    if (rect->Size()[static_cast<std::size_t>(axis)] != size)
    {
        rect->SetSizeWithCurrentAnchors(a, size);
    }
}

} // namespace Vantrel::Platform
