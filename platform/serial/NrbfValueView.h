#pragma once

#include "platform/serial/NrbfValue.h"
#include "platform/serial/ObjectId.h"
#include "platform/serial/PrimitiveType.h"

#include <cstdint>

namespace Vantrel::Platform::Serial
{

// A member value or array element read in place from a scanned stream: null, a primitive (its type and, for
// fixed-size types, its bits) or a reference to an object by id. Objects written in place are references to
// their own ids, as in a document.
struct NrbfValueView
{
    NrbfValue::Kind Kind = NrbfValue::Kind::Null;
    PrimitiveType Type = PrimitiveType::None;
    std::uint64_t Bits = 0;
    ObjectId Id = 0;

    bool IsNull() const { return Kind == NrbfValue::Kind::Null; }
    bool IsPrimitive() const { return Kind == NrbfValue::Kind::Primitive; }
    bool IsReference() const { return Kind == NrbfValue::Kind::Reference; }
};

} // namespace Vantrel::Platform::Serial
