#pragma once

#include "platform/engine/AssetAddress.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"

#include <memory>

namespace Vantrel::Platform
{

class Sprite;

// Shows a sprite (or a plain colour without one) over its rectangle. As a layout element it asks for the
// sprite's size in UI units (pixels x the canvas's reference pixels per unit / the sprite's pixels per unit).
// The fill amount (0..1) crops a filled image.
class Image : public Cloneable<Image, Graphic>, public ILayoutElement
{
public:
    enum class Type
    {
        Simple = 0,
        Sliced = 1,
        Tiled = 2,
        Filled = 3,
    };
    enum class FillMethod
    {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4,
    };

    Image();
    Image(const Image& other);
    ~Image() override;

    const std::shared_ptr<Platform::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Platform::Sprite> sprite);
    // The loaded sprite at the address (none for an empty one); throws when it is not loaded.
    void SetSpriteAddress(const SpriteAddress& address);
    VANTREL_ASSET_FIELD(Image, "sprite", SetSpriteAddress);
    // Shown instead of the sprite while set (sprite-swap transitions use it).
    const std::shared_ptr<Platform::Sprite>& OverrideSprite() const { return _override; }
    void SetOverrideSprite(std::shared_ptr<Platform::Sprite> sprite);
    const std::shared_ptr<Platform::Sprite>& ActiveSprite() const { return _override ? _override : _sprite; }

    Type GetType() const { return _type; }
    void SetType(Type type);
    VANTREL_SETTER_FIELD(Image, "type", SetType);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    VANTREL_SETTER_FIELD(Image, "fillMethod", SetFillMethod);
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    VANTREL_SETTER_FIELD(Image, "fillAmount", SetFillAmount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value);
    VANTREL_SETTER_FIELD(Image, "fillClockwise", SetFillClockwise);
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    VANTREL_SETTER_FIELD(Image, "fillOrigin", SetFillOrigin);
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool value);
    VANTREL_SETTER_FIELD(Image, "fillCenter", SetFillCenter);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value);
    VANTREL_SETTER_FIELD(Image, "preserveAspect", SetPreserveAspect);
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);
    VANTREL_SETTER_FIELD(Image, "pixelsPerUnitMultiplier", SetPixelsPerUnitMultiplier);
    // Hits on pixels whose alpha is below the threshold pass through (0: every hit counts).
    float AlphaHitTestMinimumThreshold() const { return _alphaHitThreshold; }
    void SetAlphaHitTestMinimumThreshold(float value) { _alphaHitThreshold = value; }

    // Sprite pixels per UI unit.
    float PixelsPerUnit() const;
    // Sizes the rectangle to the sprite's size in UI units (keeping the anchors' spread).
    void SetNativeSize();

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0f; }
    int LayoutPriority() const override { return 0; }

    bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const override;

private:
    void Register();
    void Changed();

    std::shared_ptr<Platform::Sprite> _sprite;
    std::shared_ptr<Platform::Sprite> _override;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    int _fillOrigin = 0;
    bool _fillCenter = true;
    bool _preserveAspect = false;
    float _pixelsPerUnitMultiplier = 1.0f;
    float _alphaHitThreshold = 0.0f;
};

} // namespace Vantrel::Platform
