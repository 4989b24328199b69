#pragma once

#include "match/core/ui/hud/ITouchAutoHideFourWayStick.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/toolkit/TouchJoystick.h"
#include "platform/ui/CanvasGroup.h"

namespace Vantrel::UI
{

// The four-way touch stick of the auto-run layout: it hides and shows as the free stick does, and each drag
// locks to the axis the finger first moved along (equal offsets lock vertically), so its value is purely
// horizontal or purely vertical. The lock is released at the drag's end.
class TouchAutoHideFourWayStick final
    : public Platform::Cloneable<TouchAutoHideFourWayStick, Platform::TouchJoystick>,
      public Engine::ITouchAutoHideFourWayStick
{
public:
    enum class MoveDirection
    {
        HORIZONTAL = 0,
        VERTICAL = 1,
    };

    TouchAutoHideFourWayStick() = default;
    TouchAutoHideFourWayStick(const TouchAutoHideFourWayStick& other);

    void Initialize() override;
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

    // ITouchAutoHideFourWayStick
    Platform::Event<Platform::Vector2>& ValueChanged() override { return ValueEvent(); }
    Platform::Event<>& PointerReleased() override { return PointerUpEvent(); }

    bool IsDirectionSet() const { return _directionSet; }
    MoveDirection Direction() const { return _moveDirection; }

protected:
    void Update() override;

private:
    void SetAlphas(float background, float knob);

    Platform::Ref<Platform::CanvasGroup> _knobCanvasGroup;
    VANTREL_FIELD_NAMED(TouchAutoHideFourWayStick, _knobCanvasGroup, "knobCanvasGroup");
    Platform::Ref<Platform::CanvasGroup> _backgroundCanvasGroup;
    VANTREL_FIELD_NAMED(TouchAutoHideFourWayStick, _backgroundCanvasGroup, "backgroundCanvasGroup");
    Platform::Vector3 _initialPosition;
    Platform::Vector3 _newPosition;
    bool _invokeJoystick = false;
    bool _directionSet = false;
    MoveDirection _moveDirection = MoveDirection::HORIZONTAL;
};

} // namespace Vantrel::UI
