/*
 * Keeps a map from session name to address, owner and end of lease. No timer runs: the calls that
 * take a time first prune what has lapsed by then, so the code after that sees only live entries.
 * Callers should pass times from the same clock that do not run backwards.
 */
#include "platform/net/SessionDirectory.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace Vantrel::Platform::Net
{

bool SessionDirectory::IsValidName(std::string_view text)
{
    // Allows 0x21 to 0x7E. Taking the characters as unsigned puts bytes of 0x80 and above over the
    // range instead of below zero.
    return !text.empty() && text.size() <= 64 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return c > 0x20 && c < 0x7F; });
}

bool SessionDirectory::IsValidHost(std::string_view text)
{
    // std::isalnum is undefined for negative values, hence the unsigned char.
    return !text.empty() && text.size() <= 253 &&
           std::all_of(text.begin(), text.end(),
                       [](unsigned char c)
                       { return std::isalnum(c) != 0 || c == '.' || c == '-' || c == ':' || c == '_'; });
}

SessionDirectory::SessionDirectory(std::chrono::milliseconds lease, std::size_t capacity)
    : _lease(lease), _capacity(capacity)
{
}

void SessionDirectory::Prune(Clock::time_point now)
{
    for (auto it = _entries.begin(); it != _entries.end();)
    {
        // An entry ends exactly at its expiry: with a lease of 30 s from time 0 it is gone at 30
        // s. erase returns the next entry, which keeps the loop valid.
        it = it->second.Expires <= now ? _entries.erase(it) : std::next(it);
    }
}

SessionDirectory::Outcome SessionDirectory::Register(const std::string& name, const NetAddress& address,
                                                     const std::string& owner, Clock::time_point now)
{
    // Pruning first lets another owner take a lapsed name and frees its room before the capacity
    // check.
    Prune(now);
    const auto found = _entries.find(name);
    if (found != _entries.end())
    {
        if (found->second.Owner != owner)
        {
            return Outcome::Held;
        }
        found->second.Address = address;
        found->second.Expires = now + _lease;
        return Outcome::Renewed;
    }
    // Only a new name gets here, so owners can still renew in a full directory.
    if (_entries.size() >= _capacity)
    {
        return Outcome::Full;
    }
    _entries.emplace(name, Entry{address, owner, now + _lease});
    return Outcome::Registered;
}

SessionDirectory::Outcome SessionDirectory::Remove(const std::string& name, const std::string& owner,
                                                   Clock::time_point now)
{
    Prune(now);
    const auto found = _entries.find(name);
    if (found == _entries.end())
    {
        return Outcome::NotFound;
    }
    if (found->second.Owner != owner)
    {
        return Outcome::Held;
    }
    _entries.erase(found);
    return Outcome::Removed;
}

std::optional<NetAddress> SessionDirectory::Find(const std::string& name, Clock::time_point now)
{
    Prune(now);
    const auto found = _entries.find(name);
    if (found == _entries.end())
    {
        return std::nullopt;
    }
    return found->second.Address;
}

std::size_t SessionDirectory::Size(Clock::time_point now)
{
    Prune(now);
    return _entries.size();
}

} // namespace Vantrel::Platform::Net
