#pragma once

#include "platform/net/WordCodec.h"

#include <cstdint>

namespace Vantrel::Engine::Item
{

// The phase of a runner's held item.
enum class ItemSlotState : std::int32_t
{
    Empty = 0,
    CoolDown = 1,
    Activated = 2,
};
VANTREL_NET_ENUM(ItemSlotState, Empty, Activated)

} // namespace Vantrel::Engine::Item
