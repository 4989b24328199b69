#pragma once

#include <memory>

namespace Vantrel::Platform
{

class Sprite;

// The sprites of a control's states for the sprite-swap transition (none: the image's own sprite).
struct SpriteState
{
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

} // namespace Vantrel::Platform
