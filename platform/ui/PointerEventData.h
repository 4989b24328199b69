#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/RaycastResult.h"

#include <vector>

namespace Vantrel::Platform
{

class Camera;
class GameObject;

// The state of one pointer (a mouse button or a finger) as the event system tracks it between frames, passed
// to every pointer handler.
class PointerEventData : public BaseEventData
{
public:
    enum class InputButton
    {
        Left = 0,
        Right = 1,
        Middle = 2,
    };
    // How a pointer moved into or out of an object, for the enter/exit bookkeeping.
    enum class FramePressState
    {
        Pressed = 0,
        Released = 1,
        PressedAndReleased = 2,
        NotChanged = 3,
    };

    explicit PointerEventData(EventSystem* eventSystem) : BaseEventData(eventSystem) {}

    // -1, -2, -3 for the left, right and middle mouse buttons; the finger id for a touch.
    int PointerId() const { return _pointerId; }
    void SetPointerId(int id) { _pointerId = id; }
    InputButton Button() const { return _button; }
    void SetButton(InputButton button) { _button = button; }

    // Screen pixels.
    const Vector2& Position() const { return _position; }
    void SetPosition(const Vector2& position) { _position = position; }
    // Movement since the last frame.
    const Vector2& Delta() const { return _delta; }
    void SetDelta(const Vector2& delta) { _delta = delta; }
    // Where the pointer went down.
    const Vector2& PressPosition() const { return _pressPosition; }
    void SetPressPosition(const Vector2& position) { _pressPosition = position; }
    const Vector2& ScrollDelta() const { return _scrollDelta; }
    void SetScrollDelta(const Vector2& delta) { _scrollDelta = delta; }

    // The object under the pointer (the one that received the enter event).
    GameObject* PointerEnter() const { return _pointerEnter.Get(); }
    void SetPointerEnter(GameObject* object) { _pointerEnter = Ref<GameObject>(object); }
    // The object that received the press (the down handler, else the click handler found from the hit).
    GameObject* PointerPress() const { return _pointerPress.Get(); }
    void SetPointerPress(GameObject* object);
    // The previous PointerPress (for click counting).
    GameObject* LastPress() const { return _lastPress.Get(); }
    // The object actually hit when the pointer went down, whether or not it handles the press.
    GameObject* RawPointerPress() const { return _rawPointerPress.Get(); }
    void SetRawPointerPress(GameObject* object) { _rawPointerPress = Ref<GameObject>(object); }
    // The object that receives the drag.
    GameObject* PointerDrag() const { return _pointerDrag.Get(); }
    void SetPointerDrag(GameObject* object) { _pointerDrag = Ref<GameObject>(object); }
    // The objects the pointer is over, from the hit up through its parents.
    std::vector<Ref<GameObject>>& Hovered() { return _hovered; }
    const std::vector<Ref<GameObject>>& Hovered() const { return _hovered; }

    const RaycastResult& PointerCurrentRaycast() const { return _currentRaycast; }
    void SetPointerCurrentRaycast(const RaycastResult& result) { _currentRaycast = result; }
    const RaycastResult& PointerPressRaycast() const { return _pressRaycast; }
    void SetPointerPressRaycast(const RaycastResult& result) { _pressRaycast = result; }
    // The camera of the raycaster that found the current hit (null for overlay canvases).
    Camera* EnterEventCamera() const;
    // The camera of the raycaster that found the press hit.
    Camera* PressEventCamera() const;

    bool EligibleForClick() const { return _eligibleForClick; }
    void SetEligibleForClick(bool value) { _eligibleForClick = value; }
    int ClickCount() const { return _clickCount; }
    void SetClickCount(int count) { _clickCount = count; }
    float ClickTime() const { return _clickTime; }
    void SetClickTime(float time) { _clickTime = time; }
    bool UseDragThreshold() const { return _useDragThreshold; }
    void SetUseDragThreshold(bool value) { _useDragThreshold = value; }
    bool Dragging() const { return _dragging; }
    void SetDragging(bool value) { _dragging = value; }

    bool IsPointerMoving() const { return _delta.SqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return _scrollDelta.SqrMagnitude() > 0.0f; }

private:
    int _pointerId = -1;
    InputButton _button = InputButton::Left;
    Vector2 _position;
    Vector2 _delta;
    Vector2 _pressPosition;
    Vector2 _scrollDelta;
    Ref<GameObject> _pointerEnter;
    Ref<GameObject> _pointerPress;
    Ref<GameObject> _lastPress;
    Ref<GameObject> _rawPointerPress;
    Ref<GameObject> _pointerDrag;
    std::vector<Ref<GameObject>> _hovered;
    RaycastResult _currentRaycast;
    RaycastResult _pressRaycast;
    bool _eligibleForClick = false;
    int _clickCount = 0;
    float _clickTime = 0.0f;
    bool _useDragThreshold = true;
    bool _dragging = false;
};

} // namespace Vantrel::Platform
