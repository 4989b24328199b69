/*
 * Checks a web address and starts xdg-open with it as a single argument. Open spawns the child and
 * leaves it to a detached thread that collects its exit status. A true result therefore means that
 * the opener was started, not that a page was shown.
 */
#include "platform/engine/SystemUrlOpener.h"

#include "platform/engine/Debug.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program; through it the opener gets the same environment.
extern char** environ;

namespace Vantrel::Platform
{

bool SystemUrlOpener::IsOpenableUrl(std::string_view url)
{
    auto startsWithNoCase = [&](std::string_view prefix)
    {
        return url.size() >= prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(),
                          [](char a, char b) {
                              return std::tolower(static_cast<unsigned char>(a)) ==
                                     std::tolower(static_cast<unsigned char>(b));
                          });
    };
    std::size_t hostStart = 0;
    if (startsWithNoCase("https://"))
    {
        hostStart = 8;
    }
    else if (startsWithNoCase("http://"))
    {
        hostStart = 7;
    }
    else
    {
        return false;
    }
    if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#')
    {
        return false;
    }
    return std::none_of(url.begin(), url.end(),
                        [](char c)
                        {
                            // Where char is signed, UTF-8 bytes from 0x80 up would be negative and
                            // count as control characters without this cast.
                            const auto byte = static_cast<unsigned char>(c);
                            return byte <= 0x20 || byte == 0x7F;
                        });
}

bool SystemUrlOpener::Open(const std::string& url)
{
    if (!IsOpenableUrl(url))
    {
        Debug::LogWarning("Not opening an address that is not an http or https web address");
        return false;
    }
    std::string program = "xdg-open";
    // argv needs writable char pointers, hence the local copy.
    std::string argument = url;
    std::vector<char*> argv{program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int result = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (result != 0)
    {
        Debug::LogError("Could not start xdg-open to open a web address");
        return false;
    }
    // The opener is reaped in the background so it never lingers as a zombie.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

} // namespace Vantrel::Platform
