#pragma once

#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

#include <map>
#include <memory>
#include <vector>

namespace Vantrel::Platform
{

class EventSystem;
class GameObject;

// Turns the frame's pointer input (touches when there are any, else the mouse) into UI events for one event
// system:
// - enter and exit as the pointer moves over objects (each object from the hit up to the first one shared
//   with the previous hit),
// - down to the first object from the hit upwards that handles it (the press goes to it, or to the object
//   that handles clicks when none handles downs), up to the pressed object when the pointer rises, click when
//   it rises over the object it pressed and no drag started,
// - initialize-potential-drag on press, begin-drag once the pointer has moved PixelDragThreshold pixels from
//   its press position, drag while it moves, end-drag and drop when it rises; a drag cancels the click (the
//   pressed object receives its up event when the drag begins),
// - scroll to the object under the mouse that handles it.
// A press on an object that does not handle selection clears the selection.
class PointerInputModule
{
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;
    // Presses closer in time than this on the same object count as one multi-click.
    static constexpr float kMultiClickTime = 0.3f;

    explicit PointerInputModule(EventSystem& eventSystem);

    // One frame of pointer input, read from Input.
    void Process();
    // The tracked state of a pointer, or null.
    PointerEventData* GetPointerData(int pointerId) const;
    bool IsPointerOverGameObject(int pointerId) const;
    // Sends exit to everything hovered and ends any drag (the event system was disabled).
    void Clear();

private:
    PointerEventData& Data(int pointerId);
    void RaycastInto(PointerEventData& data);
    bool ProcessTouches();
    void ProcessMouse();
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* currentOver, BaseEventData& data);

    EventSystem& _eventSystem;
    std::map<int, std::unique_ptr<PointerEventData>> _pointers;
    std::vector<RaycastResult> _raycastResults;
    std::vector<int> _endedTouches;
    Vector2 _lastMousePosition;
    bool _mouseSeen = false;
};

} // namespace Vantrel::Platform
