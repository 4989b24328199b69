/*
 * Looks for one name in a ';'-separated list by comparing whole entries, so "Pad" is not found in
 * "Gamepad;Touch".
 */
#include "platform/input/InputBinding.h"

#include <string_view>

namespace Vantrel::Platform
{

bool InputBinding::InGroup(const std::string& group) const
{
    std::string_view rest = groups;
    while (!rest.empty())
    {
        // With no ';' left, npos makes the rest the last entry.
        const std::size_t end = rest.find(';');
        if (rest.substr(0, end) == group)
        {
            return true;
        }
        if (end == std::string_view::npos)
        {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    return false;
}

} // namespace Vantrel::Platform
