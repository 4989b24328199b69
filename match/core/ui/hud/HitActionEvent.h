#pragma once

#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::UI
{

// The hit-action button of a player: On shows the hero's hit-action text and emoji over the own runner.
struct HitActionEvent : Platform::BusEvent<HitActionEvent>
{
    enum class E : std::int32_t
    {
        On = 0,
        Off = 1,
    };

    E EventType{};
    Platform::Net::PlayerRef Player;

    static void Trigger(E eventType, Platform::Net::PlayerRef player)
    {
        HitActionEvent& e = Instance();
        e.EventType = eventType;
        e.Player = player;
        Raise();
    }
};

} // namespace Vantrel::UI
