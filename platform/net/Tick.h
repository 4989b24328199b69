#pragma once

#include <cstdint>

namespace Vantrel::Platform::Net
{

// A simulation tick number. Ticks start at 1 once a session runs; 0 reads as "no simulation".
struct Tick
{
    std::int32_t Raw = 0;

    constexpr Tick() = default;
    constexpr Tick(std::int32_t raw) : Raw(raw) {}
    constexpr operator std::int32_t() const { return Raw; }
};

} // namespace Vantrel::Platform::Net
