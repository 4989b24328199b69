#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Vantrel::Platform
{

class RectTransform;

// A value between a minimum and a maximum (whole numbers only when asked), shown by a fill rectangle that
// grows from the start along the direction and a handle at the value. Pressing or dragging on the track sets
// the value under the pointer. SetValueWithoutNotify changes it without raising the value-changed event.
class Slider : public Cloneable<Slider, Selectable>,
               public IDragHandler,
               public IInitializePotentialDragHandler
{
public:
    enum class Direction
    {
        LeftToRight = 0,
        RightToLeft = 1,
        BottomToTop = 2,
        TopToBottom = 3,
    };

    Slider() = default;
    Slider(const Slider& other);

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    VANTREL_SETTER_FIELD(Slider, "minValue", SetMinValue);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    VANTREL_SETTER_FIELD(Slider, "maxValue", SetMaxValue);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    VANTREL_SETTER_FIELD(Slider, "wholeNumbers", SetWholeNumbers);
    float Value() const { return _value; }
    // Clamped (and rounded for whole numbers); raises OnValueChanged(new value) when it changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    VANTREL_SETTER_FIELD(Slider, "value", SetValueWithoutNotify);
    // 0..1 between the minimum and the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    Platform::Slider::Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    VANTREL_SETTER_FIELD(Slider, "direction", SetDirection);
    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    VANTREL_SETTER_FIELD(Slider, "fillRect", SetFillRect);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);
    VANTREL_SETTER_FIELD(Slider, "handleRect", SetHandleRect);

    UIEvent<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnCloned(const CloneMap& map) override;

private:
    void Set(float value, bool sendCallback);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool MayDrag(const PointerEventData& eventData) const;
    int Axis() const;
    bool Reversed() const;

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    UIEvent<float> _onValueChanged;
};

} // namespace Vantrel::Platform
