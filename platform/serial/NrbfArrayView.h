#pragma once

#include "platform/serial/BinaryType.h"
#include "platform/serial/PrimitiveType.h"

#include <cstddef>

namespace Vantrel::Platform::Serial
{

// The shape of an array of a scanned stream: how many elements it has (all dimensions together), of which
// type, and where its first element record (or primitive) begins.
struct NrbfArrayView
{
    std::size_t Count = 0;
    BinaryType ElementType = BinaryType::Object;
    PrimitiveType ElementPrimitive = PrimitiveType::None;
    std::size_t ElementsBegin = 0;
};

} // namespace Vantrel::Platform::Serial
