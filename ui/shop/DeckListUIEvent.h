#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::UI
{

// The focus within the deck screen's list: the list and every card hear it. A card is focused by scrolling
// it into view first and expanding it once the scroll has ended.
struct DeckListUIEvent : Platform::BusEvent<DeckListUIEvent>
{
    enum class E : std::int32_t
    {
        CancelFocus = 0,
        ScrollToFocused = 1,
        ExpandFocused = 2,
    };

    E EventType{};
    // 0 with CancelFocus.
    std::int32_t ItemId = 0;

    static void Trigger(E eventType, std::int32_t itemId)
    {
        DeckListUIEvent& e = Instance();
        e.EventType = eventType;
        e.ItemId = itemId;
        Raise();
    }
};

} // namespace Vantrel::UI
