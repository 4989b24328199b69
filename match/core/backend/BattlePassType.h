#pragma once

#include <cstdint>

namespace Vantrel::Engine
{

// The battle pass an account holds.
enum class BattlePassType : std::int32_t
{
    Normal = 0,
    VIP = 1,
    VVIP = 2,
    None = 3,
};

} // namespace Vantrel::Engine
