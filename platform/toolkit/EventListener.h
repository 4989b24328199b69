#pragma once

namespace Vantrel::Platform
{

class EventBus;

// Receives events of type T from the EventBus. Subscribe when enabled, unsubscribe when disabled:
//   class Hud : public Behaviour, public EventListener<ItemManagerEvent>
//   {
//       void OnEnable() override { EventBus::Register<ItemManagerEvent>(*this); }
//       void OnDisable() override { EventBus::Unregister<ItemManagerEvent>(*this); }
//       void OnEvent(const ItemManagerEvent& e) override { ... }
//   };
// A listener that is destroyed while subscribed unsubscribes itself. Copies start unsubscribed.
template <class T> class EventListener
{
public:
    virtual void OnEvent(const T& event) = 0;

    bool IsListening() const { return _registered; }

protected:
    EventListener() = default;
    EventListener(const EventListener&) {}
    EventListener& operator=(const EventListener&) { return *this; }
    virtual ~EventListener();

private:
    friend class EventBus;

    bool _registered = false;
};

} // namespace Vantrel::Platform

#include "platform/toolkit/EventBus.h"
