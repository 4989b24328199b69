/*
 * Builds member descriptions for the common kinds of member. Each factory fills the fields its
 * kind uses and gives the others their empty values, so two descriptions of the same member
 * compare equal under the defaulted operator==. The initialisers are positional and depend on the
 * order of the fields.
 */
#include "platform/serial/MemberInfo.h"

#include <utility>

namespace Vantrel::Platform::Serial
{

MemberInfo MemberInfo::OfPrimitive(std::string name, PrimitiveType type)
{
    return MemberInfo{std::move(name), BinaryType::Primitive, type, {}, 0};
}

MemberInfo MemberInfo::OfString(std::string name)
{
    return MemberInfo{std::move(name), BinaryType::String, PrimitiveType::None, {}, 0};
}

MemberInfo MemberInfo::OfClass(std::string name, std::string typeName, ObjectId libraryId)
{
    return MemberInfo{std::move(name), BinaryType::Class, PrimitiveType::None, std::move(typeName),
                      libraryId};
}

// A system class belongs to no library, hence the id 0.
MemberInfo MemberInfo::OfSystemClass(std::string name, std::string typeName)
{
    return MemberInfo{std::move(name), BinaryType::SystemClass, PrimitiveType::None, std::move(typeName), 0};
}

} // namespace Vantrel::Platform::Serial
