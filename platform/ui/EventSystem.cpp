/*
 * Runs the UI's input frame for whichever enabled event system stands first in a process-wide
 * list; the others stay idle in Update. Process sends the update-selected event, then lets the
 * pointer module work, then sends submit and cancel, reading the selection afresh between steps
 * because handlers can change it. RaycastAll is the query side: it gathers hits from the active
 * raycasters and orders them with RaycastComparer.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/ICancelHandler.h"
#include "platform/ui/IDeselectHandler.h"
#include "platform/ui/ISelectHandler.h"
#include "platform/ui/ISubmitHandler.h"
#include "platform/ui/IUpdateSelectedHandler.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerInputModule.h"

#include <algorithm>

namespace Vantrel::Platform
{

namespace
{
std::vector<EventSystem*>& EnabledSystems()
{
    // Built on first use, so it exists whenever the first system is enabled. The order is the
    // order of enabling: a system that is disabled and enabled again goes to the back.
    static std::vector<EventSystem*> systems;
    return systems;
}
} // namespace

EventSystem::EventSystem() : _input(std::make_unique<PointerInputModule>(*this)) {}

// Settings are copied, but the copy starts with nothing selected and gets its own pointer module
// bound to itself.
EventSystem::EventSystem(const EventSystem& other)
    : Cloneable(other), _pixelDragThreshold(other._pixelDragThreshold),
      _sendNavigationEvents(other._sendNavigationEvents), _input(std::make_unique<PointerInputModule>(*this))
{
}

EventSystem::~EventSystem()
{
    // Erasing a pointer that OnDisable already removed does nothing, so no dangling entry can stay
    // behind either way.
    std::erase(EnabledSystems(), this);
}

EventSystem* EventSystem::Current()
{
    return EnabledSystems().empty() ? nullptr : EnabledSystems().front();
}

void EventSystem::OnEnable()
{
    EnabledSystems().push_back(this);
}

void EventSystem::OnDisable()
{
    _input->Clear();
    std::erase(EnabledSystems(), this);
}

void EventSystem::Update()
{
    if (Current() == this)
    {
        Process();
    }
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* eventData)
{
    // This test comes before the equality test, so a nested call is refused even when it names the
    // object already selected.
    if (_selecting)
    {
        Debug::LogError("EventSystem: attempting to select an object while already selecting one");
        return;
    }
    if (selected == _selected.Get())
    {
        return;
    }
    BaseEventData fallback(this);
    BaseEventData& data = eventData != nullptr ? *eventData : fallback;
    _selecting = true;
    // Deselect handlers still see the old object as the selected one, select handlers see the new
    // one. Execute ignores null, so selecting null only deselects.
    ExecuteEvents::Execute(_selected.Get(), data, &IDeselectHandler::OnDeselect);
    _selected = Ref<GameObject>(selected);
    ExecuteEvents::Execute(_selected.Get(), data, &ISelectHandler::OnSelect);
    _selecting = false;
}

bool EventSystem::RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs)
{
    const BaseRaycaster* left = lhs.module.Get();
    const BaseRaycaster* right = rhs.module.Get();
    // Raycasters under one root skip the camera and priority tests and are ordered by layer, order
    // and depth.
    const bool sameRoot = left != nullptr && right != nullptr && left->SortRoot() == right->SortRoot();
    if (left != right && left != nullptr && right != nullptr && !sameRoot)
    {
        const Camera* leftCamera = left->EventCamera();
        const Camera* rightCamera = right->EventCamera();
        // A null camera on either side skips this test, and the sort priorities decide instead.
        if (leftCamera != nullptr && rightCamera != nullptr && leftCamera->Depth() != rightCamera->Depth())
        {
            return leftCamera->Depth() > rightCamera->Depth();
        }
        if (left->SortOrderPriority() != right->SortOrderPriority())
        {
            return left->SortOrderPriority() > right->SortOrderPriority();
        }
        if (left->RenderOrderPriority() != right->RenderOrderPriority())
        {
            return left->RenderOrderPriority() > right->RenderOrderPriority();
        }
    }
    if (lhs.sortingLayer != rhs.sortingLayer)
    {
        return lhs.sortingLayer > rhs.sortingLayer;
    }
    if (lhs.sortingOrder != rhs.sortingOrder)
    {
        return lhs.sortingOrder > rhs.sortingOrder;
    }
    // Depth counts positions within one root's draw list. Hits of depth 7 and 2 from different
    // roots are not comparable by it and fall through to distance.
    if (lhs.depth != rhs.depth && (left == right || sameRoot))
    {
        return lhs.depth > rhs.depth;
    }
    if (lhs.distance != rhs.distance)
    {
        return lhs.distance < rhs.distance;
    }
    return lhs.index < rhs.index;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results)
{
    results.clear();
    // Index loop: a raycaster's query may enable or disable others.
    const auto& raycasters = BaseRaycaster::ActiveRaycasters();
    for (std::size_t i = 0; i < raycasters.size(); ++i)
    {
        BaseRaycaster* raycaster = raycasters[i];
        if (raycaster->IsActive())
        {
            raycaster->Raycast(eventData, results);
        }
    }
    // std::sort does not keep equal elements in order, which is why the comparer ends with the
    // index.
    std::sort(results.begin(), results.end(), &EventSystem::RaycastComparer);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    return _input->IsPointerOverGameObject(pointerId);
}

PointerEventData* EventSystem::GetPointerData(int pointerId) const
{
    return _input->GetPointerData(pointerId);
}

void EventSystem::Process()
{
    bool used = false;
    if (GameObject* selected = _selected.Get())
    {
        BaseEventData data(this);
        ExecuteEvents::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
        used = data.Used();
    }
    // Pointers are processed even when the update event was used; that flag holds back only submit
    // and cancel.
    _input->Process();
    if (_sendNavigationEvents && !used)
    {
        // Pointer handling may have moved the selection, so the keys go to the object selected
        // now.
        if (GameObject* selected = _selected.Get())
        {
            BaseEventData data(this);
            if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))
            {
                ExecuteEvents::Execute(selected, data, &ISubmitHandler::OnSubmit);
            }
            if (Input::GetKeyDown(KeyCode::Escape))
            {
                // Read again because a submit handler in the same frame may have changed the
                // selection.
                ExecuteEvents::Execute(_selected.Get(), data, &ICancelHandler::OnCancel);
            }
        }
    }
}

} // namespace Vantrel::Platform
