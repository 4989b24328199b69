/*
 * Finds a member's position by comparing names exactly, one after another, so the cost of a lookup
 * grows with the member count.
 */
#include "platform/serial/ClassDefinition.h"

namespace Vantrel::Platform::Serial
{

int ClassDefinition::MemberIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < Members.size(); ++i)
    {
        if (Members[i].Name == name)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace Vantrel::Platform::Serial
