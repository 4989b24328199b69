/*
 * Keeps this mask in its rect transform's list of clip regions from construction to destruction.
 * Enabling and disabling leave the entry in place and only advance the UI generation, as
 * ClipsChildren reads the active state when asked.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UIGeneration.h"

namespace Vantrel::Platform
{

RectMask2D::RectMask2D()
{
    Register();
}

RectMask2D::RectMask2D(const RectMask2D& other) : Cloneable(other), IClipRegion(other)
{
    Register();
}

RectMask2D::~RectMask2D()
{
    if (RectTransform* rect = GetRectTransform())
    {
        RectTransformParts::Remove<IClipRegion>(rect->Parts().clipRegions, this);
    }
}

void RectMask2D::Register()
{
    if (RectTransform* rect = GetRectTransform())
    {
        RectTransformParts::Add<IClipRegion>(rect->Parts().clipRegions, this, this);
    }
}

void RectMask2D::OnEnable()
{
    UIGeneration::Advance();
}

void RectMask2D::OnDisable()
{
    UIGeneration::Advance();
}

} // namespace Vantrel::Platform
