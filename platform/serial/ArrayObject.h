#pragma once

#include "platform/serial/BinaryArrayType.h"
#include "platform/serial/BinaryType.h"
#include "platform/serial/NrbfValue.h"
#include "platform/serial/RecordType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Platform::Serial
{

// An array. Form is the record that carries it: ArraySinglePrimitive, ArraySingleObject, ArraySingleString or
// BinaryArray; only BinaryArray uses ArrayType, Lengths (one per rank), LowerBounds and the element type
// fields beyond the primitive type. Elements are in row-major order.
struct ArrayObject
{
    RecordType Form = RecordType::BinaryArray;
    BinaryArrayType ArrayType = BinaryArrayType::Single;
    std::vector<std::int32_t> Lengths;
    std::vector<std::int32_t> LowerBounds;
    BinaryType ElementType = BinaryType::Object;
    PrimitiveType ElementPrimitive = PrimitiveType::None;
    std::string ElementTypeName;
    ObjectId ElementLibraryId = 0;
    std::vector<NrbfValue> Elements;

    // A one-dimensional BinaryArray of class elements, as arrays of a library's classes are written.
    static ArrayObject OfClass(std::string elementTypeName, ObjectId libraryId,
                               std::vector<NrbfValue> elements);
};

} // namespace Vantrel::Platform::Serial
