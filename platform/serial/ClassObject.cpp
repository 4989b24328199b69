/*
 * Finds a member's position in the shared layout and returns the value at that same position.
 */
#include "platform/serial/ClassObject.h"

namespace Vantrel::Platform::Serial
{

const NrbfValue* ClassObject::Member(std::string_view name) const
{
    if (!Class)
    {
        return nullptr;
    }
    const int index = Class->MemberIndex(name);
    // Values shorter than the layout give null here, not a read past the end.
    if (index < 0 || static_cast<std::size_t>(index) >= Values.size())
    {
        return nullptr;
    }
    return &Values[static_cast<std::size_t>(index)];
}

} // namespace Vantrel::Platform::Serial
