#pragma once

#include "match/core/ui/hud/EmojiType.h"
#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::UI
{

// Shows an emoji over a player's runner: the icon of an item, or the hero's hit-action emoji.
struct EmojiUISyncEvent : Platform::BusEvent<EmojiUISyncEvent>
{
    Platform::Net::PlayerRef PlayerRef;
    UI::EmojiType EmojiType{};
    std::int32_t ItemId = 0;
    std::int32_t HeroId = 0;

    static void Trigger(Platform::Net::PlayerRef playerRef, UI::EmojiType emojiType, std::int32_t itemId,
                        std::int32_t heroId)
    {
        EmojiUISyncEvent& e = Instance();
        e.PlayerRef = playerRef;
        e.EmojiType = emojiType;
        e.ItemId = itemId;
        e.HeroId = heroId;
        Raise();
    }
};

} // namespace Vantrel::UI
