#pragma once

#include <cstddef>
#include <cstdint>

namespace Vantrel::Platform::Serial
{

// Fixed bounds a reader applies to untrusted streams on top of the stream's own size. Null runs take a few
// bytes for many elements, so elements and objects are bounded by count, not only by the bytes left.
struct NrbfLimits
{
    std::size_t MaxStreamBytes = 104857600; // 100 MiB
    std::size_t MaxObjects = 2'000'000;
    std::size_t MaxTotalElements = 1'000'000; // all arrays together
    std::size_t MaxStringBytes = 16u << 20;
    std::size_t MaxLibraries = 4096;
    std::int32_t MaxMembers = 4096;
    std::int32_t MaxRank = 32;
    int MaxDepth = 64; // records written in place inside records
};

} // namespace Vantrel::Platform::Serial
