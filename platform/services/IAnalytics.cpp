/*
 * Checks analytics names against plain ASCII ranges, so the result doesn't depend on the locale:
 * "level_2" passes, "2nd_level" and "a-b" don't.
 */
#include "platform/services/IAnalytics.h"

namespace Vantrel::Platform::Services
{

bool IAnalytics::IsValidName(std::string_view name)
{
    // Refusing the empty name first makes front() below valid.
    if (name.empty() || name.size() > 40)
    {
        return false;
    }
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!letter(name.front()))
    {
        return false;
    }
    for (const char c : name)
    {
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_')
        {
            return false;
        }
    }
    return true;
}

} // namespace Vantrel::Platform::Services
