/*
 * Builds the array record for class elements, leaving LowerBounds and ElementPrimitive at their
 * defaults.
 */
#include "platform/serial/ArrayObject.h"

#include <utility>

namespace Vantrel::Platform::Serial
{

ArrayObject ArrayObject::OfClass(std::string elementTypeName, ObjectId libraryId,
                                 std::vector<NrbfValue> elements)
{
    ArrayObject array;
    array.Form = RecordType::BinaryArray;
    array.ArrayType = BinaryArrayType::Single;
    // Must be read before elements is moved from below; three elements give {3}, an empty vector
    // {0}.
    array.Lengths = {static_cast<std::int32_t>(elements.size())};
    array.ElementType = BinaryType::Class;
    array.ElementTypeName = std::move(elementTypeName);
    array.ElementLibraryId = libraryId;
    array.Elements = std::move(elements);
    return array;
}

} // namespace Vantrel::Platform::Serial
