/*
 * Ties a bus registration to the lifetime of a holder: destroying, resetting or overwriting the
 * holder unsubscribes its listener. That listener is either the caller's own, held by plain
 * pointer, or a FunctionListener the holder owns; _listener points to it in both cases.
 */
#pragma once

#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"

#include <functional>
#include <memory>
#include <utility>

namespace Vantrel::Platform
{

// Keeps a listener subscribed to events of type T for its own lifetime. Move-only.
//   void OnEnable() override { _phaseChanged = EventSubscription<GamePhaseChangedEvent>(*this); }
//   void OnDisable() override { _phaseChanged.Reset(); }
// or with a function: _sub = EventSubscription<ItemEvent>::To([this](const ItemEvent& e) { ... });
template <class T> class [[nodiscard]] EventSubscription
{
public:
    EventSubscription() = default;
    // The caller's listener must still exist when this subscription is reset or destroyed, because
    // Reset reads it.
    explicit EventSubscription(EventListener<T>& listener) : _listener(&listener)
    {
        EventBus::Register<T>(listener);
    }

    // A subscription that calls handler for each event.
    static EventSubscription To(std::function<void(const T&)> handler)
    {
        EventSubscription subscription;
        // The bus stores the listener's address, so the listener lives on the heap, where moving
        // the subscription does not move it.
        subscription._owned = std::make_unique<FunctionListener>(std::move(handler));
        subscription._listener = subscription._owned.get();
        EventBus::Register<T>(*subscription._listener);
        return subscription;
    }

    // The source keeps a null _listener, so its destructor unsubscribes nothing.
    EventSubscription(EventSubscription&& other) noexcept
        : _owned(std::move(other._owned)), _listener(std::exchange(other._listener, nullptr))
    {
    }
    EventSubscription& operator=(EventSubscription&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            _owned = std::move(other._owned);
            _listener = std::exchange(other._listener, nullptr);
        }
        return *this;
    }
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;
    ~EventSubscription() { Reset(); }

    // Unsubscribes now.
    void Reset()
    {
        // Unsubscribing reads the listener, so it comes before _owned is released; a second call
        // finds null and does nothing.
        if (EventListener<T>* listener = std::exchange(_listener, nullptr))
            EventBus::Unregister<T>(*listener);
        _owned.reset();
    }
    // Also false when the listener was unsubscribed directly through the EventBus.
    bool IsActive() const { return _listener != nullptr && _listener->IsListening(); }

private:
    class FunctionListener final : public EventListener<T>
    {
    public:
        explicit FunctionListener(std::function<void(const T&)> handler) : _handler(std::move(handler)) {}
        void OnEvent(const T& event) override
        {
            // Calling an empty std::function would throw.
            if (_handler)
                _handler(event);
        }

    private:
        std::function<void(const T&)> _handler;
    };

    std::unique_ptr<FunctionListener> _owned;
    EventListener<T>* _listener = nullptr;
};

} // namespace Vantrel::Platform
