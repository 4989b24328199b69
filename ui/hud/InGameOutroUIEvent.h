#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::UI
{

// Opens (On) or closes (Off) the outro panel with the match winner's names.
struct InGameOutroUIEvent : Platform::BusEvent<InGameOutroUIEvent>
{
    enum class E : std::int32_t
    {
        On = 0,
        Off = 1,
    };

    E EventType{};
    const Platform::Net::NetworkRunner* Source = nullptr;

    static void Trigger(E eventType, const Platform::Net::NetworkRunner* source = nullptr)
    {
        InGameOutroUIEvent& e = Instance();
        e.EventType = eventType;
        e.Source = source;
        Raise();
    }
};

} // namespace Vantrel::UI
