#pragma once

#include "platform/engine/Ref.h"

namespace Vantrel::Platform
{

class EventSystem;
class GameObject;

// What every UI event carries: the event system that sends it and a "used" flag that a handler sets to tell
// later handlers that the event was dealt with.
class BaseEventData
{
public:
    explicit BaseEventData(EventSystem* eventSystem) : _eventSystem(eventSystem) {}
    virtual ~BaseEventData() = default;

    void Use() { _used = true; }
    bool Used() const { return _used; }
    void Reset() { _used = false; }

    EventSystem* CurrentEventSystem() const { return _eventSystem; }
    // The event system's selected object.
    GameObject* SelectedObject() const;
    void SetSelectedObject(GameObject* selected);

private:
    EventSystem* _eventSystem;
    bool _used = false;
};

} // namespace Vantrel::Platform
