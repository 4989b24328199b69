#pragma once

#include <cstdint>

namespace Vantrel::Platform::Serial
{

// Where one object of a scanned stream lies. Kind is the index of the object's class layout for class
// instances, or one of the negative kinds below. Begin is the first member value of a class instance, the
// length prefix of a string's text, or the first byte (the record type) of an array record.
struct NrbfIndexEntry
{
    static constexpr std::int32_t Empty = INT32_MIN; // no object and no reference
    static constexpr std::int32_t Wanted =
        INT32_MIN + 1; // referred to, not met yet: Begin is the first reference
    static constexpr std::int32_t String = -1;
    static constexpr std::int32_t Array = -2;

    std::uint32_t Begin = 0;
    std::int32_t Kind = Empty;

    bool IsObject() const { return Kind > Wanted; }
    bool IsClass() const { return Kind >= 0; }
};

} // namespace Vantrel::Platform::Serial
