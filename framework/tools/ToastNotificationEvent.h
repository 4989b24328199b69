/*
 * Carries a toast notification to the bus through one shared record: Trigger overwrites all four
 * fields and then raises the event, and e() gives access to that same record.
 */
#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>
#include <string>

namespace Vantrel::Tools
{

enum class ToastNotificationEventType : std::int32_t
{
    Message = 0,
    ChampionGacha = 1,
    MonsterGacha = 2,
};

// A toast notification on the event bus.
struct ToastNotificationEvent : Platform::BusEvent<ToastNotificationEvent>
{
    ToastNotificationEventType eventType = ToastNotificationEventType::Message;
    std::string id;
    std::string message;
    int count = 0;

    // The shared record that Trigger fills.
    static ToastNotificationEvent& e() { return Instance(); }

    static void Trigger(ToastNotificationEventType eventType, std::string id, std::string message, int count)
    {
        // The fields are set before Raise, and the next Trigger overwrites them, so copy whatever
        // must last longer.
        ToastNotificationEvent& event = Instance();
        event.eventType = eventType;
        event.id = std::move(id);
        event.message = std::move(message);
        event.count = count;
        Raise();
    }
};

} // namespace Vantrel::Tools
