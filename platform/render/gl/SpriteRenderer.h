#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/math/Color.h"

#include <memory>
#include <vector>

namespace Vantrel::Platform
{

class Sprite;

// Draws a sprite in the world on its object's x-y plane, sized by the sprite's pixels per unit and placed by
// its pivot, tinted by a colour. Unlit.
class SpriteRenderer : public Cloneable<SpriteRenderer>
{
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer& other) = default;

    static const std::vector<SpriteRenderer*>& All();

    const std::shared_ptr<Platform::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Platform::Sprite> sprite) { _sprite = std::move(sprite); }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Platform::Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace Vantrel::Platform
