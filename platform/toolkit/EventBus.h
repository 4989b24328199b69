#pragma once

#include "platform/toolkit/EventListener.h"

#include <cstddef>
#include <vector>

namespace Vantrel::Platform
{

// The in-process bus that carries event structs to their listeners, by type. Main thread only.
//
// Trigger delivers synchronously, from the most recently subscribed listener to the oldest, each receiving
// the same copy of the event taken when Trigger was called. During a delivery:
// - a listener unsubscribed before it is reached is not called;
// - a listener subscribed is not called by this delivery (it is by the next);
// - a Trigger (of this or another type) is delivered at once, inside the handler that raised it.
// An exception thrown by a listener ends the delivery and reaches the caller of Trigger.
class EventBus
{
public:
    EventBus() = delete;

    // Subscribes the listener (once: subscribing it again does nothing).
    template <class T> static void Register(EventListener<T>& listener)
    {
        if (listener._registered)
            return;
        listener._registered = true;
        ChannelFor<T>().listeners.push_back(&listener);
    }

    // Unsubscribes the listener; nothing when it is not subscribed.
    template <class T> static void Unregister(EventListener<T>& listener)
    {
        if (!listener._registered)
            return;
        listener._registered = false;
        Channel<T>& channel = ChannelFor<T>();
        auto& entries = channel.listeners;
        for (std::size_t i = entries.size(); i-- > 0;)
        {
            if (entries[i] != &listener)
                continue;
            if (channel.depth > 0)
            {
                entries[i] = nullptr; // removed once the deliveries have ended
                channel.dirty = true;
            }
            else
            {
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return;
        }
    }

    template <class T> static void Trigger(const T& event)
    {
        Channel<T>& channel = ChannelFor<T>();
        const std::size_t count = channel.listeners.size();
        if (count == 0)
            return;
        // A copy: a listener that raises the event again rewrites the shared instance, not what the others
        // of this delivery receive.
        const T delivered = event;
        DeliveryScope<T> scope(channel);
        for (std::size_t i = count; i-- > 0;)
        {
            if (EventListener<T>* listener = channel.listeners[i])
                listener->OnEvent(delivered);
        }
    }

    template <class T> static bool IsRegistered(const EventListener<T>& listener)
    {
        return listener._registered;
    }

    template <class T> static std::size_t ListenerCount()
    {
        std::size_t count = 0;
        for (const auto* listener : ChannelFor<T>().listeners)
            count += listener != nullptr ? 1 : 0;
        return count;
    }

private:
    template <class T> struct Channel
    {
        std::vector<EventListener<T>*> listeners; // oldest first
        int depth = 0;                            // deliveries running
        bool dirty = false;                       // holes left by unsubscriptions during a delivery
    };

    template <class T> class DeliveryScope
    {
    public:
        explicit DeliveryScope(Channel<T>& channel) : _channel(channel) { ++_channel.depth; }
        ~DeliveryScope()
        {
            if (--_channel.depth == 0 && _channel.dirty)
            {
                std::erase(_channel.listeners, nullptr);
                _channel.dirty = false;
            }
        }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;

    private:
        Channel<T>& _channel;
    };

    // One channel per event type, made on first use and kept for the whole process (listeners may still
    // unsubscribe while statics are torn down).
    template <class T> static Channel<T>& ChannelFor()
    {
        static Channel<T>* channel = new Channel<T>();
        return *channel;
    }
};

template <class T> EventListener<T>::~EventListener()
{
    if (_registered)
        EventBus::Unregister<T>(*this);
}

} // namespace Vantrel::Platform
