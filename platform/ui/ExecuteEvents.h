#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

#include <array>
#include <exception>

namespace Vantrel::Platform
{

// Sends UI events to the handler components of objects. A component handles an event when it implements the
// event's handler interface and, for a behaviour, is active and enabled. An exception from a handler is
// logged and does not stop the other handlers.
class ExecuteEvents
{
public:
    ExecuteEvents() = delete;

    // Calls `function` on every handler of type Handler on `target`; false when there is none.
    template <class Handler, class Data, class Param>
    static bool Execute(GameObject* target, Data& data, void (Handler::*function)(Param&))
    {
        if (target == nullptr)
        {
            return false;
        }
        // Collected first, so that a handler adding or removing components does not disturb the walk.
        std::array<Handler*, 16> handlers{};
        std::size_t count = 0;
        for (std::size_t i = 0; i < target->ComponentCount() && count < handlers.size(); ++i)
        {
            Component& component = target->ComponentAt(i);
            if (auto* handler = dynamic_cast<Handler*>(&component); handler != nullptr && IsLive(component))
            {
                handlers[count++] = handler;
            }
        }
        for (std::size_t i = 0; i < count; ++i)
        {
            try
            {
                (handlers[i]->*function)(data);
            }
            catch (const std::exception& e)
            {
                Debug::LogException(e);
            }
        }
        return count > 0;
    }

    // `root` or its nearest ancestor that handles the event, or null.
    template <class Handler> static GameObject* GetEventHandler(GameObject* root)
    {
        for (GameObject* object = root; object != nullptr; object = object->ParentObject())
        {
            if (CanHandleEvent<Handler>(object))
            {
                return object;
            }
        }
        return nullptr;
    }

    template <class Handler> static bool CanHandleEvent(const GameObject* object)
    {
        if (object == nullptr)
        {
            return false;
        }
        for (std::size_t i = 0; i < object->ComponentCount(); ++i)
        {
            Component& component = object->ComponentAt(i);
            if (dynamic_cast<Handler*>(&component) != nullptr && IsLive(component))
            {
                return true;
            }
        }
        return false;
    }

    // Sends the event to the first object from `root` upwards that handles it; that object, or null.
    template <class Handler, class Data, class Param>
    static GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (Handler::*function)(Param&))
    {
        for (GameObject* object = root; object != nullptr; object = object->ParentObject())
        {
            if (Execute(object, data, function))
            {
                return object;
            }
        }
        return nullptr;
    }

private:
    static bool IsLive(const Component& component)
    {
        const Behaviour* behaviour = component.AsBehaviour();
        return behaviour == nullptr || behaviour->IsActiveAndEnabled();
    }
};

} // namespace Vantrel::Platform
