/*
 * Takes each pointer through a raycast, then press handling and, where they apply, move and drag
 * handling. A pointer's PointerEventData stays in _pointers between frames, and the steps
 * communicate through it: ProcessPress records the press and drag targets that ProcessDrag and a
 * later release act on, while HandlePointerExitAndEnter maintains the hovered list. Position,
 * delta and raycast must be refreshed first, because the steps read them from the data. Press
 * comes before drag, since it sets the position from which the drag distance is measured.
 */
#include "platform/ui/PointerInputModule.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IDropHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/ISelectHandler.h"

#include <algorithm>

namespace Vantrel::Platform
{

namespace
{
// An object counts as its own descendant, and a null object has no ancestors, so the result is
// then false.
bool IsSelfOrDescendant(const GameObject* object, const GameObject* ancestor)
{
    for (const GameObject* o = object; o != nullptr; o = o->ParentObject())
    {
        if (o == ancestor)
        {
            return true;
        }
    }
    return false;
}

// Climbs from a and returns the first object that also holds b, which can be a or b itself. Null
// when either is null or they sit in separate trees.
GameObject* CommonRoot(GameObject* a, GameObject* b)
{
    if (a == nullptr || b == nullptr)
    {
        return nullptr;
    }
    for (GameObject* t = a; t != nullptr; t = t->ParentObject())
    {
        if (IsSelfOrDescendant(b, t))
        {
            return t;
        }
    }
    return nullptr;
}

void RemoveHovered(PointerEventData& data, const GameObject* object)
{
    auto& hovered = data.Hovered();
    auto it = std::find_if(hovered.begin(), hovered.end(),
                           [object](const Ref<GameObject>& h) { return h.Get() == object; });
    if (it != hovered.end())
    {
        hovered.erase(it);
    }
}
} // namespace

// Only a reference is kept, so the event system must outlive this module.
PointerInputModule::PointerInputModule(EventSystem& eventSystem) : _eventSystem(eventSystem) {}

// Creates the state on first use, unlike GetPointerData, which only looks it up.
PointerEventData& PointerInputModule::Data(int pointerId)
{
    auto& slot = _pointers[pointerId];
    if (!slot)
    {
        slot = std::make_unique<PointerEventData>(&_eventSystem);
        slot->SetPointerId(pointerId);
    }
    return *slot;
}

// The pointer returned is owned by _pointers: a touch's state is erased at the end of the pass in
// which it ends, and Clear erases the rest.
PointerEventData* PointerInputModule::GetPointerData(int pointerId) const
{
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : it->second.get();
}

// Reflects the last enter handling, not a fresh raycast.
bool PointerInputModule::IsPointerOverGameObject(int pointerId) const
{
    const PointerEventData* data = GetPointerData(pointerId);
    return data != nullptr && data->PointerEnter() != nullptr;
}

void PointerInputModule::RaycastInto(PointerEventData& data)
{
    _eventSystem.RaycastAll(data, _raycastResults);
    for (const RaycastResult& hit : _raycastResults)
    {
        // Takes the first hit that still has an object, so the order in which RaycastAll delivers
        // hits decides what lies on top.
        if (hit.gameObject != nullptr)
        {
            data.SetPointerCurrentRaycast(hit);
            _raycastResults.clear();
            return;
        }
    }
    // Storing an empty result matters: otherwise the previous frame's hit would remain and the
    // pointer would seem to be still over it.
    data.SetPointerCurrentRaycast(RaycastResult());
    _raycastResults.clear();
}

void PointerInputModule::Process()
{
    if (!ProcessTouches() && Input::MousePresent())
    {
        ProcessMouse();
    }
}

bool PointerInputModule::ProcessTouches()
{
    const int count = Input::TouchCount();
    if (count == 0)
    {
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        const Touch touch = Input::GetTouch(i);
        PointerEventData& data = Data(touch.fingerId);
        data.Reset();
        const bool pressed = touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // The delta needs the old position, so it is computed before SetPosition. A finger going
        // from (90, 200) to (100, 200) gives (10, 0); a new touch has no earlier position and gets
        // zero.
        data.SetDelta(pressed ? Vector2::Zero() : touch.position - data.Position());
        data.SetPosition(touch.position);
        data.SetButton(PointerEventData::InputButton::Left);
        data.SetScrollDelta(Vector2::Zero());
        RaycastInto(data);
        ProcessPress(data, pressed, released, true);
        // A release has already sent the exits in ProcessPress; running ProcessMove afterwards
        // would enter the object again for a finger that is gone.
        if (!released)
        {
            ProcessMove(data);
            ProcessDrag(data);
        }
        else
        {
            _endedTouches.push_back(touch.fingerId);
        }
    }
    // Erased only after the loop, so that a later touch reusing the finger id starts from blank
    // state.
    for (int finger : _endedTouches)
    {
        _pointers.erase(finger);
    }
    _endedTouches.clear();
    return true;
}

void PointerInputModule::ProcessMouse()
{
    const Vector3 mouse = Input::MousePosition();
    const Vector2 position(mouse.x, mouse.y);
    // Until a position has been seen, the delta is zero, which avoids a jump from the default
    // position to wherever the mouse is.
    const Vector2 delta = _mouseSeen ? position - _lastMousePosition : Vector2::Zero();
    _lastMousePosition = position;
    _mouseSeen = true;

    PointerEventData& left = Data(kMouseLeftId);
    left.Reset();
    left.SetDelta(delta);
    left.SetPosition(position);
    left.SetScrollDelta(Input::MouseScrollDelta());
    left.SetButton(PointerEventData::InputButton::Left);
    RaycastInto(left);

    PointerEventData& right = Data(kMouseRightId);
    PointerEventData& middle = Data(kMouseMiddleId);
    // The three buttons share one cursor, so the left pointer's raycast is reused for the others
    // instead of being repeated.
    for (PointerEventData* other : {&right, &middle})
    {
        other->Reset();
        other->SetDelta(delta);
        other->SetPosition(position);
        other->SetScrollDelta(left.ScrollDelta());
        other->SetPointerCurrentRaycast(left.PointerCurrentRaycast());
    }
    right.SetButton(PointerEventData::InputButton::Right);
    middle.SetButton(PointerEventData::InputButton::Middle);

    ProcessPress(left, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), false);
    ProcessMove(left);
    ProcessDrag(left);
    ProcessPress(right, Input::GetMouseButtonDown(1), Input::GetMouseButtonUp(1), false);
    ProcessDrag(right);
    ProcessPress(middle, Input::GetMouseButtonDown(2), Input::GetMouseButtonUp(2), false);
    ProcessDrag(middle);

    // Each button's data carries the scroll delta, but the event is sent for the left one alone,
    // so one wheel movement scrolls once.
    if (left.IsScrolling())
    {
        ExecuteEvents::ExecuteHierarchy(left.PointerCurrentRaycast().gameObject.Get(), left,
                                        &IScrollHandler::OnScroll);
    }
}

// Only clears, never selects. Pressing empty space finds no handler, so an existing selection is
// dropped; pressing something whose select handler is the selected object keeps it.
void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOver, BaseEventData& data)
{
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOver);
    if (selectHandler != _eventSystem.CurrentSelectedGameObject())
    {
        _eventSystem.SetSelectedGameObject(nullptr, &data);
    }
}

void PointerInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch)
{
    GameObject* over = data.PointerCurrentRaycast().gameObject.Get();
    if (pressed)
    {
        data.SetEligibleForClick(true);
        // With a zero delta, ProcessDrag returns at once, so no drag can begin in the frame of the
        // press.
        data.SetDelta(Vector2::Zero());
        data.SetDragging(false);
        data.SetUseDragThreshold(true);
        data.SetPressPosition(data.Position());
        data.SetPointerPressRaycast(data.PointerCurrentRaycast());
        // Runs before the down event, so a selection made by a down handler is not cleared again.
        DeselectIfSelectionChanged(over, data);
        if (isTouch && data.PointerEnter() != over)
        {
            HandlePointerExitAndEnter(data, over);
        }
        GameObject* newPressed =
            ExecuteEvents::ExecuteHierarchy(over, data, &IPointerDownHandler::OnPointerDown);
        if (newPressed == nullptr)
        {
            newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        }
        const float now = Time::UnscaledTime();
        // LastPress must be read before SetPointerPress below overwrites it. Presses on one object
        // at 1.0, 1.2 and 1.6 seconds count 1, 2, 1: the gap of 0.2 is under kMultiClickTime, the
        // gap of 0.4 is not.
        if (newPressed != nullptr && newPressed == data.LastPress() &&
            now - data.ClickTime() < kMultiClickTime)
        {
            data.SetClickCount(data.ClickCount() + 1);
        }
        else
        {
            data.SetClickCount(1);
        }
        data.SetClickTime(now);
        data.SetPointerPress(newPressed);
        data.SetRawPointerPress(over);
        data.SetPointerDrag(ExecuteEvents::GetEventHandler<IDragHandler>(over));
        if (GameObject* drag = data.PointerDrag())
        {
            ExecuteEvents::Execute(drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
        }
    }
    if (released)
    {
        // The up event goes to the object that was pressed, wherever the pointer is now; the click
        // further down also requires the click handler under the pointer to be that same object.
        ExecuteEvents::Execute(data.PointerPress(), data, &IPointerUpHandler::OnPointerUp);
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (data.PointerPress() != nullptr && data.PointerPress() == clickHandler && data.EligibleForClick())
        {
            ExecuteEvents::Execute(data.PointerPress(), data, &IPointerClickHandler::OnPointerClick);
        }
        else if (data.PointerDrag() != nullptr && data.Dragging())
        {
            // Drop is sent before end-drag and before PointerDrag is cleared, so the drop handler
            // can still read from the data what is being dragged.
            ExecuteEvents::ExecuteHierarchy(over, data, &IDropHandler::OnDrop);
        }
        data.SetEligibleForClick(false);
        data.SetPointerPress(nullptr);
        data.SetRawPointerPress(nullptr);
        if (data.PointerDrag() != nullptr && data.Dragging())
        {
            ExecuteEvents::Execute(data.PointerDrag(), data, &IEndDragHandler::OnEndDrag);
        }
        data.SetDragging(false);
        data.SetPointerDrag(nullptr);
        if (isTouch)
        {
            // A lifted finger hovers over nothing, so all hovered objects get their exit.
            HandlePointerExitAndEnter(data, nullptr);
        }
        else if (over != data.PointerEnter())
        {
            HandlePointerExitAndEnter(data, nullptr);
            HandlePointerExitAndEnter(data, over);
        }
    }
}

void PointerInputModule::ProcessMove(PointerEventData& data)
{
    HandlePointerExitAndEnter(data, data.PointerCurrentRaycast().gameObject.Get());
}

void PointerInputModule::ProcessDrag(PointerEventData& data)
{
    if (!data.IsPointerMoving() || data.PointerDrag() == nullptr)
    {
        return;
    }
    if (!data.Dragging())
    {
        const float threshold = static_cast<float>(_eventSystem.PixelDragThreshold());
        // Compares squared lengths of the whole distance since the press, not of this frame's
        // step. With a threshold of 10, an offset of (6, 8) gives 36 + 64 = 100 and starts the
        // drag.
        const bool start = !data.UseDragThreshold() ||
                           (data.PressPosition() - data.Position()).SqrMagnitude() >= threshold * threshold;
        if (start)
        {
            ExecuteEvents::Execute(data.PointerDrag(), data, &IBeginDragHandler::OnBeginDrag);
            data.SetDragging(true);
        }
    }
    // Tested again rather than joined to the block above by an else, so the frame that begins the
    // drag also sends its first drag event.
    if (data.Dragging())
    {
        // When another object takes the drag, the pressed one gets its up event now and loses the
        // press, so the later release cannot click it.
        if (data.PointerPress() != data.PointerDrag())
        {
            ExecuteEvents::Execute(data.PointerPress(), data, &IPointerUpHandler::OnPointerUp);
            data.SetEligibleForClick(false);
            data.SetPointerPress(nullptr);
            data.SetRawPointerPress(nullptr);
        }
        ExecuteEvents::Execute(data.PointerDrag(), data, &IDragHandler::OnDrag);
    }
}

// Moves the hover from the old object to newEnter; null means the pointer has left everything.
// Objects that hold both the old and the new one get no event: going from button A to button B in
// one panel exits A and enters B, while the panel stays hovered.
void PointerInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter)
{
    GameObject* oldEnter = data.PointerEnter();
    if (newEnter == nullptr || oldEnter == nullptr)
    {
        // Leave everything hovered.
        auto& hovered = data.Hovered();
        for (std::size_t i = 0; i < hovered.size(); ++i)
        {
            ExecuteEvents::Execute(hovered[i].Get(), data, &IPointerExitHandler::OnPointerExit);
        }
        hovered.clear();
        if (newEnter == nullptr)
        {
            data.SetPointerEnter(nullptr);
            return;
        }
        oldEnter = nullptr;
    }
    if (oldEnter == newEnter)
    {
        return;
    }
    // Null when there was no old object, so the enter loop below then climbs to the root. When
    // newEnter lies below oldEnter, the common object is oldEnter itself and nothing is exited.
    GameObject* common = CommonRoot(oldEnter, newEnter);
    for (GameObject* t = oldEnter; t != nullptr && t != common; t = t->ParentObject())
    {
        ExecuteEvents::Execute(t, data, &IPointerExitHandler::OnPointerExit);
        RemoveHovered(data, t);
    }
    // Set between the two loops: exit handlers still see the old object in PointerEnter, enter
    // handlers the new one.
    data.SetPointerEnter(newEnter);
    for (GameObject* t = newEnter; t != nullptr && t != common; t = t->ParentObject())
    {
        ExecuteEvents::Execute(t, data, &IPointerEnterHandler::OnPointerEnter);
        data.Hovered().emplace_back(t);
    }
}

void PointerInputModule::Clear()
{
    for (auto& [id, data] : _pointers)
    {
        if (data->PointerDrag() != nullptr && data->Dragging())
        {
            ExecuteEvents::Execute(data->PointerDrag(), *data, &IEndDragHandler::OnEndDrag);
        }
        HandlePointerExitAndEnter(*data, nullptr);
    }
    _pointers.clear();
    // Makes the first mouse frame after a pause report no movement, however far the cursor went in
    // the meantime.
    _mouseSeen = false;
}

} // namespace Vantrel::Platform
