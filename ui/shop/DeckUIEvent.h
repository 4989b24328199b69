#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::UI
{

// The deck screen's equip sequence: an item chosen with Equip waits for an equipped slot, a slot tap puts it
// there, anything else cancels the wait. The screen, its lists and every equipped slot hear it.
struct DeckUIEvent : Platform::BusEvent<DeckUIEvent>
{
    enum class E : std::int32_t
    {
        WaitingEquipDeckItem = 0,
        CancelEquipDeckItem = 1,
        EquipDeckItem = 2,
    };

    E EventType{};
    // 0 with CancelEquipDeckItem.
    std::int32_t DeckItemId = 0;

    static void Trigger(E eventType, std::int32_t deckItemId)
    {
        DeckUIEvent& e = Instance();
        e.EventType = eventType;
        e.DeckItemId = deckItemId;
        Raise();
    }
};

} // namespace Vantrel::UI
