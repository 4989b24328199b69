#pragma once

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"

#include <memory>
#include <string>

namespace Vantrel::Platform
{

class Texture2D;

// A rectangle of a texture shown as an image: the region in texture pixels, a pivot, the pixels that make one
// world unit and the nine-slice border. Sprites are shared assets (std::shared_ptr) and keep their texture
// alive.
class Sprite
{
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // `pivot` is normalised over the rectangle ((0, 0) bottom-left, (0.5, 0.5) the centre); `border` holds
    // the left, bottom, right and top slice widths in pixels. Null (and an error log) without a texture, with
    // a rectangle that leaves the texture or is empty, or with pixelsPerUnit not above 0.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Platform::Rect& rect,
                                          const Vector2& pivot, float pixelsPerUnit = kDefaultPixelsPerUnit,
                                          const Vector4& border = Vector4::Zero());

    Sprite(std::shared_ptr<Texture2D> texture, const Platform::Rect& rect, const Vector2& pivot,
           float pixelsPerUnit, const Vector4& border);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::shared_ptr<Texture2D>& Texture() const { return _texture; }
    // The region in texture pixels.
    const Platform::Rect& Rect() const { return _rect; }
    // The pivot in pixels from the region's bottom-left corner.
    Vector2 Pivot() const { return {_pivot.x * _rect.width, _pivot.y * _rect.height}; }
    const Vector2& NormalizedPivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const Vector4& Border() const { return _border; }
    // Size in world units (pixels / pixels per unit).
    Vector2 WorldSize() const { return {_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit}; }

private:
    std::string _name;
    std::shared_ptr<Texture2D> _texture;
    Platform::Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    Vector4 _border;
};

} // namespace Vantrel::Platform
