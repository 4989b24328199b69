#pragma once

#include "platform/net/NetAddress.h"
#include "platform/net/SessionDirectoryAnswer.h"

#include <chrono>
#include <string>

namespace Vantrel::Platform::Net
{

// Asks the session directory at an address (SessionDirectoryServer's requests), each request bounded by a
// time-out. Every call blocks its thread until the answer or the time-out; any thread.
class SessionDirectoryClient
{
public:
    SessionDirectoryClient(NetAddress directory, std::chrono::milliseconds timeout);

    const NetAddress& Directory() const { return _directory; }

    // Registers `name` as served at `address` under the owner key, or renews the owner's registration.
    SessionDirectoryAnswer Register(const std::string& name, const NetAddress& address,
                                    const std::string& owner) const;
    SessionDirectoryAnswer Remove(const std::string& name, const std::string& owner) const;
    // The address of the live entry of `name` (Outcome NotFound when there is none).
    SessionDirectoryAnswer Find(const std::string& name) const;

private:
    NetAddress _directory;
    std::chrono::milliseconds _timeout;
};

} // namespace Vantrel::Platform::Net
