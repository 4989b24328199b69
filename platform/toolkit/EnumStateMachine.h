#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventBus.h"

namespace Vantrel::Platform
{

// A state change of an EnumStateMachine<T>, announced on the event bus: the object the machine belongs to,
// the new state and the one before.
template <class T> struct StateChangeEvent
{
    GameObject* Target = nullptr;
    T NewState{};
    T PreviousState{};
};

// A small state machine over an enumeration, bound to an object; with its events on, every change of state
// is announced on the event bus (a change to the current state is no change).
template <class T> class EnumStateMachine
{
public:
    EnumStateMachine() = default;
    EnumStateMachine(GameObject* target, bool triggerEvents) : _target(target), _triggerEvents(triggerEvents)
    {
    }

    T CurrentState() const { return _current; }
    T PreviousState() const { return _previous; }

    void ChangeState(T newState)
    {
        if (newState == _current)
        {
            return;
        }
        _previous = _current;
        _current = newState;
        if (_triggerEvents)
        {
            StateChangeEvent<T> event;
            event.Target = _target.Get();
            event.NewState = _current;
            event.PreviousState = _previous;
            EventBus::Trigger(event);
        }
    }
    // Back to the state before the last change.
    void RestorePreviousState() { ChangeState(_previous); }

private:
    Ref<GameObject> _target;
    bool _triggerEvents = false;
    T _current{};
    T _previous{};
};

} // namespace Vantrel::Platform
