#pragma once

#include <string>
#include <string_view>

namespace Vantrel::Platform
{

// Hands a web address to the desktop's opener ("xdg-open <url>"), started directly without a shell, so
// nothing in the address is read as a command. Only absolute http and https addresses without spaces or
// control characters are passed on.
class SystemUrlOpener
{
public:
    SystemUrlOpener() = delete;

    // An absolute http(s) address with a host, free of whitespace and control characters.
    static bool IsOpenableUrl(std::string_view url);
    // False (and nothing started) for an address IsOpenableUrl refuses or when the opener cannot be started.
    // Does not wait for the opener to finish.
    static bool Open(const std::string& url);
};

} // namespace Vantrel::Platform
