#pragma once

#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Engine
{

// The link between Rivud's mark and strike: the strike asks for its owner's marked target (FindTarget),
// every shown marker answers (ReceiveTarget) inside that call, and the strike's end hides the markers of its
// target (Deactivate).
struct RivudActiveSkillEvent : Platform::BusEvent<RivudActiveSkillEvent>
{
    enum class E : std::int32_t
    {
        Deactivate = 0,
        FindTarget = 1,
        ReceiveTarget = 2,
    };

    // Names no player: the cleared value of the mark's references.
    static constexpr Platform::Net::PlayerRef NoPlayer() { return Platform::Net::PlayerRef::FromRaw(999); }

    E Event{};
    Platform::Net::PlayerRef TargetPlayerRef;
    Platform::Net::PlayerRef OwnerPlayerRef;

    static void Trigger(E event, Platform::Net::PlayerRef ownerPlayerRef,
                        Platform::Net::PlayerRef targetPlayerRef)
    {
        RivudActiveSkillEvent& e = Instance();
        e.Event = event;
        e.OwnerPlayerRef = ownerPlayerRef;
        e.TargetPlayerRef = targetPlayerRef;
        Raise();
    }
};

} // namespace Vantrel::Engine
