#pragma once

#include <cstdint>

namespace Vantrel::UI
{

// The kinds of collection view the locker room can show; skins are the only kind so far.
enum class LockerRoomFilterType : std::int32_t
{
    Skin = 0,
};

} // namespace Vantrel::UI
