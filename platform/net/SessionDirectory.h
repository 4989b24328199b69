#pragma once

#include "platform/net/NetAddress.h"

#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Vantrel::Platform::Net
{

// The session directory's table: which server (host and port) serves a session name. A server holds its
// name for one lease from each registration and renews it by registering again under the same owner key
// before the lease ends; an entry whose lease has passed has lapsed and is as good as absent (a crashed
// server's name frees itself). A name held by a live entry is refused to any other owner. Not thread-safe:
// the directory's server guards it.
class SessionDirectory
{
public:
    using Clock = std::chrono::steady_clock;

    enum class Outcome
    {
        Registered, // the name was free (or lapsed) and is now the owner's
        Renewed,    // the owner held it already: its lease starts again (and its address is the new one)
        Held,       // another owner holds the name
        Removed,    // the owner's entry is gone
        NotFound,   // no live entry of that name
        Full,       // the directory has no room for another name
        Found,      // a lookup's live entry
    };

    // What the directory takes: a session name or an owner key of 1 to 64 printable ASCII characters
    // without spaces; a host name or numeric address of 1 to 253 letters, digits, '.', '-', ':' and '_'.
    static bool IsValidName(std::string_view text);
    static bool IsValidHost(std::string_view text);

    // A directory holding at most `capacity` live names.
    explicit SessionDirectory(std::chrono::milliseconds lease, std::size_t capacity = 4096);

    std::chrono::milliseconds Lease() const { return _lease; }

    // Registered or Renewed, Held, or Full.
    Outcome Register(const std::string& name, const NetAddress& address, const std::string& owner,
                     Clock::time_point now);
    // Removed, Held (the name is another owner's: it stays) or NotFound.
    Outcome Remove(const std::string& name, const std::string& owner, Clock::time_point now);
    // The live entry's address.
    std::optional<NetAddress> Find(const std::string& name, Clock::time_point now);
    // Live entries.
    std::size_t Size(Clock::time_point now);

private:
    struct Entry
    {
        NetAddress Address;
        std::string Owner;
        Clock::time_point Expires;
    };

    // Drops the lapsed entries.
    void Prune(Clock::time_point now);

    std::chrono::milliseconds _lease;
    std::size_t _capacity;
    std::map<std::string, Entry> _entries;
};

} // namespace Vantrel::Platform::Net
