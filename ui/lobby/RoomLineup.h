#pragma once

#include <array>
#include <cstdint>

namespace Vantrel::UI
{

// The five places of the player's room, place by place: the hero id standing there, 0 for an empty place.
using RoomLineup = std::array<std::int32_t, 5>;

} // namespace Vantrel::UI
