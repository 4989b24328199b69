#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace Vantrel::Platform
{

class PointerEventData;
class Transform;

// An on-screen stick driven by the event system's pointer events: a press puts the knob under the pointer
// (within reach), a drag moves it, a release puts it back on its neutral position. The knob stays within
// MaxRange world units of the neutral position; Value is its offset in x and y divided by MaxRange, so each
// component lies in -1..1. The neutral position is the knob's place at initialisation (the control's own
// place without a knob) and can be taken again with SetNeutralPosition when the control moves. Screen points
// are converted onto the plane of the control's rectangle (the screen itself for an overlay canvas).
class TouchJoystick : public Cloneable<TouchJoystick>,
                      public IPointerDownHandler,
                      public IDragHandler,
                      public IPointerUpHandler
{
public:
    float MaxRange = 100.0f;
    VANTREL_FIELD_NAMED(TouchJoystick, MaxRange, "maxRange");

    TouchJoystick() = default;
    TouchJoystick(const TouchJoystick& other);

    Transform* Knob() const { return _knob.Get(); }
    void SetKnob(Transform* knob) { _knob = Ref<Transform>(knob); }

    const Vector2& Value() const { return _value; }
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

private:
    Ref<Transform> _knob;
    VANTREL_FIELD_NAMED(TouchJoystick, _knob, "knob");
    Vector3 _neutralPosition;
    Vector2 _value;
    bool _initialized = false;
};

} // namespace Vantrel::Platform
