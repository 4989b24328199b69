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

    // The value budget: every decoded value (member values and array elements, nulls of a run included)
    // costs one unit, every object ObjectUnits and every member of a class layout LayoutMemberUnits, about
    // their memory in units of a value. A stream may spend ValueBudgetFixed units plus ValueBudgetPer16Bytes
    // for every 16 of its bytes, so what it decodes to stays within a small multiple of its size.
    std::size_t ValueBudgetFixed = 1u << 18;
    std::size_t ValueBudgetPer16Bytes = 12;
    std::size_t ObjectUnits = 8;
    std::size_t LayoutMemberUnits = 4;

    std::size_t ValueBudget(std::size_t streamBytes) const
    {
        return ValueBudgetFixed + streamBytes / 16 * ValueBudgetPer16Bytes;
    }
};

} // namespace Vantrel::Platform::Serial
