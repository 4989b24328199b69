#pragma once

#include "platform/toolkit/EventBus.h"

namespace Vantrel::Platform
{

// Base of an event struct with one shared instance:
//   struct ItemManagerEvent : BusEvent<ItemManagerEvent>
//   {
//       enum class E : std::int32_t { Acquire = 0, Ready = 1, Use = 2, DebugAcquire = 3 };
//       E EventType{};
//       int ItemID = 0;
//       static void Trigger(E eventType, int itemId)
//       {
//           ItemManagerEvent& e = Instance();
//           e.EventType = eventType;
//           e.ItemID = itemId;
//           Raise();
//       }
//   };
// A Trigger that fills only some fields keeps the others of the previous event.
template <class Derived> struct BusEvent
{
    // The shared instance (value-initialised on first use). Main thread only.
    static Derived& Instance()
    {
        static Derived instance{};
        return instance;
    }

protected:
    // Delivers (a copy of) the shared instance to the listeners.
    static void Raise() { EventBus::Trigger(Instance()); }
};

} // namespace Vantrel::Platform
