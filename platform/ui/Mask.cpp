/*
 * Keeps a mask listed in its rectangle's clip regions from construction to destruction. Enabling
 * and disabling leave that list alone: they advance the UI generation, and ClipsChildren decides
 * on each call whether the mask counts.
 */
#include "platform/ui/Mask.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIGeneration.h"

namespace Vantrel::Platform
{

Mask::Mask()
{
    Register();
}

Mask::Mask(const Mask& other) : Cloneable(other), IClipRegion(other), _showMaskGraphic(other._showMaskGraphic)
{
    // The list holds addresses, so a copy has to enter itself; copying the members does not do it.
    Register();
}

Mask::~Mask()
{
    if (RectTransform* rect = GetRectTransform())
    {
        RectTransformParts::Remove<IClipRegion>(rect->Parts().clipRegions, this);
    }
}

void Mask::Register()
{
    if (RectTransform* rect = GetRectTransform())
    {
        RectTransformParts::Add<IClipRegion>(rect->Parts().clipRegions, this, this);
    }
}

void Mask::SetShowMaskGraphic(bool value)
{
    _showMaskGraphic = value;
    UIGeneration::Advance();
}

bool Mask::ClipsChildren() const
{
    const RectTransform* rect = GetRectTransform();
    return IsActive() && rect != nullptr && rect->Parts().graphic != nullptr &&
           rect->Parts().graphic->IsActive();
}

void Mask::OnEnable()
{
    UIGeneration::Advance();
}

void Mask::OnDisable()
{
    UIGeneration::Advance();
}

} // namespace Vantrel::Platform
