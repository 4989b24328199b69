#pragma once

#include "match/core/ui/hud/EmojiType.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/WordCodec.h"

#include <cstdint>

namespace Vantrel::UI
{

// The last emoji shown over a runner, shared by every peer of the match as one networked value.
struct EmojiData
{
    Platform::Net::PlayerRef PlayerRef;
    std::int32_t ItemId = 0;
    std::int32_t HeroId = 0;
    UI::EmojiType EmojiType = UI::EmojiType::Item;

    bool operator==(const EmojiData&) const = default;
};

VANTREL_NET_ENUM(EmojiType, Item, HitAction)
VANTREL_NET_STRUCT(EmojiData, PlayerRef, ItemId, HeroId, EmojiType)

} // namespace Vantrel::UI
