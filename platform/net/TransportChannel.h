#pragma once

#include <cstdint>

namespace Vantrel::Platform::Net
{

// The two ways a transport carries data.
enum class TransportChannel : std::uint8_t
{
    Reliable = 0,   // never lost, delivered once and in order
    Unreliable = 1, // may be lost, duplicated or reordered
};

} // namespace Vantrel::Platform::Net
