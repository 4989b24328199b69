/*
 * Makes sprites in two ways: Create checks the texture, rectangle and scale and gives up with a
 * log entry at the first that fails, while the constructor stores whatever it is handed.
 */
#include "platform/render/Sprite.h"

#include "platform/engine/Debug.h"
#include "platform/render/Texture2D.h"

namespace Vantrel::Platform
{

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Platform::Rect& rect,
                                       const Vector2& pivot, float pixelsPerUnit, const Vector4& border)
{
    if (!texture)
    {
        Debug::LogError("Sprite.Create: no texture");
        return nullptr;
    }
    // The size tests are negated so that a NaN width or height is refused too. Touching the edge
    // is allowed: on a texture 64 wide, x 32 with width 32 passes because 64 > 64 is false.
    if (!(rect.width > 0.0f) || !(rect.height > 0.0f) || rect.x < 0.0f || rect.y < 0.0f ||
        rect.x + rect.width > static_cast<float>(texture->Width()) ||
        rect.y + rect.height > static_cast<float>(texture->Height()))
    {
        Debug::LogError("Sprite.Create: the rectangle does not lie inside the texture");
        return nullptr;
    }
    if (!(pixelsPerUnit > 0.0f))
    {
        Debug::LogError("Sprite.Create: pixels per unit must be above 0");
        return nullptr;
    }
    // The texture is copied, not moved, because its name is still read below.
    auto sprite = std::make_shared<Sprite>(texture, rect, pivot, pixelsPerUnit, border);
    sprite->SetName(texture->Name());
    return sprite;
}

// Checks nothing, so a direct caller must keep pixelsPerUnit above 0 itself; WorldSize divides by
// it.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, const Platform::Rect& rect, const Vector2& pivot,
               float pixelsPerUnit, const Vector4& border)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit), _border(border)
{
}

} // namespace Vantrel::Platform
