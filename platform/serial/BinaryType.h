#pragma once

#include <cstdint>

namespace Vantrel::Platform::Serial
{

// How a member or an array element is typed in a class record; decides its additional type information.
enum class BinaryType : std::uint8_t
{
    Primitive = 0,      // additional info: PrimitiveType
    String = 1,         // none
    Object = 2,         // none
    SystemClass = 3,    // additional info: class name
    Class = 4,          // additional info: class name and library id
    ObjectArray = 5,    // none
    StringArray = 6,    // none
    PrimitiveArray = 7, // additional info: PrimitiveType
};

} // namespace Vantrel::Platform::Serial
