#pragma once

#include <array>
#include <cstdint>

namespace Vantrel::Platform
{

// The whole state of a Random source: four 32-bit words. Saving it and setting it back replays the same
// draws, which a re-simulated tick needs.
struct RandomState
{
    std::array<std::uint32_t, 4> words{};

    friend bool operator==(const RandomState&, const RandomState&) = default;
};

} // namespace Vantrel::Platform
