#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/Event.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace Vantrel::Platform
{

class CanvasGroup;
class PointerEventData;
class Transform;

// An on-screen stick driven by the event system's pointer events: a press puts the knob under the pointer
// (within reach), a drag moves it, a release puts it back on its neutral position. The knob stays within
// MaxRange world units of the neutral position; Value is its offset in x and y divided by MaxRange, so each
// component lies in -1..1. The neutral position is the knob's place at initialisation (the control's own
// place without a knob) and can be taken again with SetNeutralPosition when the control moves. Screen points
// are converted onto the plane of the control's rectangle (the screen itself for an overlay canvas).
//
// An axis switched off reads 0. The stick tells of itself through its events: the value, the normalised
// value and the magnitude (raised by RaiseValueEvents, which a stick calls each frame it reports), and the
// pointer's down, drag and up. While pressed, an opacity group (a canvas group) shows at PressedOpacity; at
// the end of a drag the knob returns to neutral, the value resets and the pointer-up event is raised.
class TouchJoystick : public Cloneable<TouchJoystick>,
                      public IPointerDownHandler,
                      public IDragHandler,
                      public IPointerUpHandler
{
public:
    float MaxRange = 100.0f;
    VANTREL_FIELD_NAMED(TouchJoystick, MaxRange, "maxRange");
    bool Horizontal = true;
    VANTREL_FIELD_NAMED(TouchJoystick, Horizontal, "horizontal");
    bool Vertical = true;
    VANTREL_FIELD_NAMED(TouchJoystick, Vertical, "vertical");
    float PressedOpacity = 0.5f;
    VANTREL_FIELD_NAMED(TouchJoystick, PressedOpacity, "pressedOpacity");

    TouchJoystick() = default;
    TouchJoystick(const TouchJoystick& other);

    Transform* Knob() const { return _knob.Get(); }
    void SetKnob(Transform* knob) { _knob = Ref<Transform>(knob); }

    const Vector2& Value() const { return _value; }
    // The value's direction (zero for a value of no length) and its length, as last reported.
    const Vector2& NormalizedValue() const { return _normalizedValue; }
    float Magnitude() const { return _magnitude; }

    Event<Vector2>& ValueEvent() { return _onValue; }
    Event<Vector2>& NormalizedValueEvent() { return _onNormalizedValue; }
    Event<float>& MagnitudeEvent() { return _onMagnitude; }
    Event<>& PointerDownEvent() { return _onPointerDown; }
    Event<>& DragEvent() { return _onDrag; }
    Event<>& PointerUpEvent() { return _onPointerUp; }

    // The group whose opacity follows the press (none: no opacity handling), with its alpha as the
    // released opacity.
    void SetOpacityGroup(CanvasGroup* group);
    CanvasGroup* OpacityGroup() const { return _opacityGroup.Get(); }
    float TargetOpacity() const { return _targetOpacity; }
    const Vector3& NeutralPosition() const { return _neutralPosition; }
    bool IsInitialized() const { return _initialized; }
    // Takes the knob's (or the control's) current place as neutral.
    void SetNeutralPosition();

    virtual void Initialize();
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;

protected:
    void Start() override;

    // The pointer's screen position on the control's plane, in world space; false when it misses the plane.
    bool ConvertToWorldPoint(const PointerEventData& eventData, Vector3& worldPoint) const;
    // Moves the knob towards a world point (clamped to MaxRange) and updates Value.
    void MoveKnobTo(const Vector3& worldPoint);
    // Puts the knob somewhere without changing Value (a cancel area, say).
    void PlaceKnob(const Vector3& worldPoint);
    void ResetKnob();
    // An axis's value for an offset along it: the offset over MaxRange within -1..1, 0 for an axis that is
    // off.
    float EvaluateAxis(float offset, bool on) const;
    void SetValue(const Vector2& value) { _value = value; }
    // Computes the normalised value and the magnitude and, when an axis is on, raises the three value
    // events.
    void RaiseValueEvents();
    void SetTargetOpacity(float opacity) { _targetOpacity = opacity; }
    // Puts the opacity group at the target opacity.
    void HandleOpacity();
    // The end of a drag: the knob back on neutral, the value reset, the released opacity, pointer-up raised.
    void EndDrag();

private:
    Ref<Transform> _knob;
    VANTREL_FIELD_NAMED(TouchJoystick, _knob, "knob");
    Vector3 _neutralPosition;
    Vector2 _value;
    Vector2 _normalizedValue;
    float _magnitude = 0.0f;
    bool _initialized = false;
    Ref<CanvasGroup> _opacityGroup;
    float _releasedOpacity = 1.0f;
    float _targetOpacity = 1.0f;
    Event<Vector2> _onValue;
    Event<Vector2> _onNormalizedValue;
    Event<float> _onMagnitude;
    Event<> _onPointerDown;
    Event<> _onDrag;
    Event<> _onPointerUp;
};

} // namespace Vantrel::Platform
