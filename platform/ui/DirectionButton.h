#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/UIBehaviour.h"

#include <memory>
#include <optional>

namespace Vantrel::Platform
{

class Image;
class Sprite;

// An on-screen button that turns something running left or right around: each frame its arrow shows the
// direction the thing runs in, and a press turns it the other way (one standing still is turned left).
// What runs and how it turns is the subclass's: RunningX gives its x direction, none when there is nothing
// to turn, and TurnTo gives it the new x direction (+1 or -1).
class DirectionButton : public UIBehaviour, public IPointerDownHandler
{
public:
    // The arrow image and its three looks.
    Ref<Image> ImageArrow;
    std::shared_ptr<Sprite> SpriteNeutral;
    std::shared_ptr<Sprite> SpritePressedLeft;
    std::shared_ptr<Sprite> SpritePressedRight;
    // Held for the layout of the screen; not read here.
    Vector2 ButtonPosition;

    // The direction the button holds (set on the template).
    const Vector2& HeldDirection() const { return _direction; }
    void SetHeldDirection(const Vector2& direction) { _direction = direction; }

    // The arrow follows the running direction; nothing changes while nothing runs.
    void RefreshArrow();
    void OnPointerDown(PointerEventData& eventData) override;

protected:
    DirectionButton() = default;
    DirectionButton(const DirectionButton& other) = default;

    void Update() override { RefreshArrow(); }

    virtual std::optional<float> RunningX() const = 0;
    virtual void TurnTo(float x) = 0;

private:
    Vector2 _direction;
};

} // namespace Vantrel::Platform
