#pragma once

#include "platform/net/NetAddress.h"
#include "platform/net/SessionDirectory.h"

#include <chrono>
#include <optional>
#include <string>

namespace Vantrel::Platform::Net
{

// What the session directory answered one request, as its client reads it.
struct SessionDirectoryAnswer
{
    // False when no answer came (no directory at the address, a time-out) or the answer did not read; Error
    // says why.
    bool Answered = false;
    SessionDirectory::Outcome Outcome = SessionDirectory::Outcome::NotFound;
    // A lookup's entry.
    std::optional<NetAddress> Address;
    // A registration's lease.
    std::chrono::milliseconds Lease{0};
    std::string Error;

    bool Is(SessionDirectory::Outcome outcome) const { return Answered && Outcome == outcome; }
};

} // namespace Vantrel::Platform::Net
