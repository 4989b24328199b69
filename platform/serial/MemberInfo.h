#pragma once

#include "platform/serial/BinaryType.h"
#include "platform/serial/ObjectId.h"
#include "platform/serial/PrimitiveType.h"

#include <string>

namespace Vantrel::Platform::Serial
{

// A member's name and its type as a class record describes it. Primitive is used for Primitive and
// PrimitiveArray; TypeName for SystemClass and Class; LibraryId for Class.
struct MemberInfo
{
    std::string Name;
    BinaryType Type = BinaryType::Object;
    PrimitiveType Primitive = PrimitiveType::None;
    std::string TypeName;
    ObjectId LibraryId = 0;

    static MemberInfo OfPrimitive(std::string name, PrimitiveType type);
    static MemberInfo OfString(std::string name);
    static MemberInfo OfClass(std::string name, std::string typeName, ObjectId libraryId);
    static MemberInfo OfSystemClass(std::string name, std::string typeName);

    bool operator==(const MemberInfo&) const = default;
};

} // namespace Vantrel::Platform::Serial
