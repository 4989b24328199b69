#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>
#include <string>

namespace Vantrel::UI::Lobby
{

// A region row of the region choice reports the region chosen.
struct RegionSelectEvent : Platform::BusEvent<RegionSelectEvent>
{
    enum class E : std::int32_t
    {
        SelectRegion = 0,
    };

    E EventType{};
    std::string RegionKey;

    static void Trigger(E eventType, std::string regionKey)
    {
        RegionSelectEvent& e = Instance();
        e.EventType = eventType;
        e.RegionKey = std::move(regionKey);
        Raise();
    }
};

} // namespace Vantrel::UI::Lobby
