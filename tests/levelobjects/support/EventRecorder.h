/*
 * Collects the events of one type that the event bus delivers between construction and
 * destruction, so a test can inspect or count them afterwards.
 */
#pragma once

#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"

#include <vector>

namespace Vantrel::Engine::Testing
{

// Keeps every event of type E raised while it lives.
template <class E> class EventRecorder final : public Platform::EventListener<E>
{
public:
    EventRecorder() { Platform::EventBus::Register<E>(*this); }
    ~EventRecorder() override { Platform::EventBus::Unregister<E>(*this); }
    // Registration is tied to this very object; a copy would not be registered, yet its destructor
    // would still unregister.
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    void OnEvent(const E& event) override { events.push_back(event); }

    template <class Predicate> int Count(Predicate&& predicate) const
    {
        int n = 0;
        for (const E& event : events)
        {
            n += predicate(event) ? 1 : 0;
        }
        return n;
    }

    std::vector<E> events;
};

} // namespace Vantrel::Engine::Testing
