/*
 * Manages an image's sprite and fill settings, the size it reports to layout, and hit testing by
 * pixel alpha. Each image enters itself in its rectangle's list of layout elements on construction
 * and leaves it on destruction. Setters mark the vertices dirty, and also the layout where the
 * preferred size may change. The override sprite, when set, takes the place of the normal one in
 * sizing and hit testing alike.
 */
#include "platform/ui/Image.h"

#include "platform/engine/AssetResolution.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Vantrel::Platform
{

Image::Image()
{
    Register();
}

// The copy shares the sprites with the original but needs its own entry in the layout list, hence
// the Register call here too.
Image::Image(const Image& other)
    : Cloneable(other), ILayoutElement(other), _sprite(other._sprite), _override(other._override),
      _type(other._type), _fillMethod(other._fillMethod), _fillAmount(other._fillAmount),
      _fillClockwise(other._fillClockwise), _fillOrigin(other._fillOrigin), _fillCenter(other._fillCenter),
      _preserveAspect(other._preserveAspect), _pixelsPerUnitMultiplier(other._pixelsPerUnitMultiplier),
      _alphaHitThreshold(other._alphaHitThreshold)
{
    Register();
}

Image::~Image()
{
    // The list refers to this object by pointer, so the entry must go before the image does.
    if (RectTransform* rect = GetRectTransform())
    {
        RectTransformParts::Remove<ILayoutElement>(rect->Parts().layoutElements, this);
    }
}

void Image::Register()
{
    if (RectTransform* rect = GetRectTransform())
    {
        RectTransformParts::Add<ILayoutElement>(rect->Parts().layoutElements, this, this);
    }
}

// For changes that can alter the preferred size. Setters that affect only the drawing call
// SetVerticesDirty alone and spare a layout pass.
void Image::Changed()
{
    SetVerticesDirty();
    SetLayoutDirty();
}

void Image::SetSpriteAddress(const SpriteAddress& address)
{
    SetSprite(AssetResolution::Require<Platform::Sprite>(address));
}

void Image::SetSprite(std::shared_ptr<Platform::Sprite> sprite)
{
    if (sprite == _sprite)
    {
        return;
    }
    _sprite = std::move(sprite);
    Changed();
}

void Image::SetOverrideSprite(std::shared_ptr<Platform::Sprite> sprite)
{
    if (sprite == _override)
    {
        return;
    }
    _override = std::move(sprite);
    Changed();
}

void Image::SetType(Type type)
{
    _type = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method)
{
    _fillMethod = method;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount)
{
    _fillAmount = Mathf::Clamp01(amount);
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value)
{
    _fillClockwise = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin)
{
    _fillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool value)
{
    _fillCenter = value;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value)
{
    _preserveAspect = value;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value)
{
    // The lower bound keeps the multiplier above zero, since the preferred sizes divide by a
    // product that contains it.
    _pixelsPerUnitMultiplier = Mathf::Max(0.01f, value);
    Changed();
}

float Image::PixelsPerUnit() const
{
    const auto& sprite = ActiveSprite();
    const float spritePixelsPerUnit = sprite ? sprite->PixelsPerUnit() : 100.0f;
    const Canvas* canvas = GetCanvas();
    const float reference = canvas != nullptr ? canvas->ReferencePixelsPerUnit() : 100.0f;
    // A sprite at 200 pixels per unit with a reference of 100 and multiplier 1 gives 2, so 64
    // pixels ask for 32 units.
    return spritePixelsPerUnit / reference * _pixelsPerUnitMultiplier;
}

float Image::PreferredWidth() const
{
    const auto& sprite = ActiveSprite();
    return sprite ? sprite->Rect().width / PixelsPerUnit() : 0.0f;
}

float Image::PreferredHeight() const
{
    const auto& sprite = ActiveSprite();
    return sprite ? sprite->Rect().height / PixelsPerUnit() : 0.0f;
}

void Image::SetNativeSize()
{
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || !ActiveSprite())
    {
        return;
    }
    const Vector2 size(PreferredWidth(), PreferredHeight());
    // With stretched anchors the size delta is relative; keep the anchors together as the engine does.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(size);
}

bool Image::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const
{
    if (_alphaHitThreshold <= 0.0f)
    {
        return true;
    }
    const auto& sprite = ActiveSprite();
    const RectTransform* rect = GetRectTransform();
    if (!sprite || !sprite->Texture() || rect == nullptr)
    {
        // Without pixels to sample, the hit counts, as it does with the test switched off.
        return true;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, eventCamera, local))
    {
        return false;
    }
    const Platform::Rect r = rect->Rect();
    // An empty rectangle cannot be hit, and its size would be a zero divisor below.
    if (r.width <= 0.0f || r.height <= 0.0f)
    {
        return false;
    }
    const float u = Mathf::Clamp01((local.x - r.x) / r.width);
    const float v = Mathf::Clamp01((local.y - r.y) / r.height);
    const Platform::Rect& region = sprite->Rect();
    // Maps 0..1 onto the first to last pixel of the sprite's region, rounded to the nearest. With
    // region.x 10 and width 4, u = 1 gives floor(10 + 3 + 0.5) = 13, the last column; using the
    // full width would give 14, outside the region.
    const int x = Mathf::FloorToInt(region.x + u * (region.width - 1.0f) + 0.5f);
    const int y = Mathf::FloorToInt(region.y + v * (region.height - 1.0f) + 0.5f);
    return sprite->Texture()->GetPixel(x, y).a >= _alphaHitThreshold;
}

} // namespace Vantrel::Platform
