#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/UIBehaviour.h"

#include <memory>
#include <vector>

namespace Vantrel::Platform
{

class BaseEventData;
class GameObject;
class PointerEventData;
class PointerInputModule;

// Sends input to the UI each frame (in its Update): the selected object gets an update-selected event, the
// pointers are processed (see PointerInputModule), and the submit and cancel keys (Return, Escape) go to the
// selected object unless its update used the event. Pointer hits come from every enabled raycaster, topmost
// first. The first enabled event system is the current one.
class EventSystem : public Cloneable<EventSystem, UIBehaviour>
{
public:
    EventSystem();
    EventSystem(const EventSystem& other);
    ~EventSystem() override;

    static EventSystem* Current();

    // Pixels a pointer must move from its press position before a drag begins.
    int PixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels; }
    bool SendNavigationEvents() const { return _sendNavigationEvents; }
    void SetSendNavigationEvents(bool value) { _sendNavigationEvents = value; }

    GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    // Deselects the current object (deselect event) and selects the new one (select event). Selecting from
    // inside a select or deselect handler is refused with an error log.
    void SetSelectedGameObject(GameObject* selected, BaseEventData* eventData = nullptr);
    bool AlreadySelecting() const { return _selecting; }

    // Every raycaster's hits at the pointer's position, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // Whether the pointer (the left mouse button by default) is over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The tracked state of a pointer, or null.
    PointerEventData* GetPointerData(int pointerId) const;

    // One frame of UI input, now (Update does it every frame).
    void Process();

    // Topmost first.
    static bool RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int _pixelDragThreshold = 10;
    bool _sendNavigationEvents = true;
    Ref<GameObject> _selected;
    bool _selecting = false;
    std::unique_ptr<PointerInputModule> _input;
};

} // namespace Vantrel::Platform
