#include "platform/ui/AspectRatioFitter.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace Vantrel::Platform
{

AspectRatioFitter::AspectRatioFitter()
{
    Register();
}

AspectRatioFitter::AspectRatioFitter(const AspectRatioFitter& other)
    : Cloneable(other), ILayoutSelfController(other), _mode(other._mode), _ratio(other._ratio)
{
    Register();
}

AspectRatioFitter::~AspectRatioFitter()
{
    if (RectTransform* rect = GetRectTransform())
    {
        RectTransformParts::Remove<ILayoutController>(rect->Parts().layoutControllers, this);
    }
}

void AspectRatioFitter::Register()
{
    if (RectTransform* rect = GetRectTransform())
    {
        RectTransformParts::Add<ILayoutController>(rect->Parts().layoutControllers, this, this, true);
    }
}

void AspectRatioFitter::SetAspectMode(AspectMode mode)
{
    _mode = mode;
    SetDirty();
}

void AspectRatioFitter::SetAspectRatio(float ratio)
{
    _ratio = ratio;
    SetDirty();
}

void AspectRatioFitter::SetDirty()
{
    if (RectTransform* rect = GetRectTransform())
    {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

float AspectRatioFitter::Ratio() const
{
    return _ratio > 0.0f ? _ratio : std::numeric_limits<float>::min();
}

void AspectRatioFitter::Fit()
{
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || !IsActiveAndEnabled())
    {
        return;
    }
    const float ratio = Ratio();
    switch (_mode)
    {
    case AspectMode::None:
        return;
    case AspectMode::WidthControlsHeight:
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect->Size().x / ratio);
        return;
    case AspectMode::HeightControlsWidth:
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect->Size().y * ratio);
        return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent:
    {
        const RectTransform* parent = rect->ParentRect();
        const Vector2 room = parent != nullptr ? parent->Size() : Vector2::Zero();
        // The size the rectangle takes when its height fills the parent's.
        Vector2 size(room.y * ratio, room.y);
        const bool tooWide = size.x > room.x;
        if (_mode == AspectMode::FitInParent ? tooWide : !tooWide)
        {
            size = Vector2(room.x, room.x / ratio);
        }
        rect->SetAnchors(Vector2::Zero(), Vector2::One());
        rect->SetAnchoredPosition(Vector2::Zero());
        rect->SetSizeDelta(size - room);
        return;
    }
    }
}

} // namespace Vantrel::Platform
