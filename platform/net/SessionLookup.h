#pragma once

#include "platform/net/SessionDirectoryAnswer.h"
#include "platform/net/SessionDirectoryLink.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace Vantrel::Platform::Net
{

// A client's lookup of a session name before it joins over ENet: a static entry answers at once; otherwise
// the directory is asked on a thread of its own, within the time-out. The thread shares only the answer's
// slot with the lookup and is let go, so a lookup given up (the join's time-out, a shutdown) never holds the
// main thread while the request runs out its time. Main thread.
class SessionLookup
{
public:
    SessionLookup(const SessionDirectoryLink& link, const std::string& name,
                  std::chrono::milliseconds timeout);
    ~SessionLookup() = default;
    SessionLookup(const SessionLookup&) = delete;
    SessionLookup& operator=(const SessionLookup&) = delete;

    // The answer once there is one (Outcome Found with the address, NotFound, or not answered with the
    // reason); none while the directory has not answered yet.
    std::optional<SessionDirectoryAnswer> Poll();
    // Where the name is looked up, for messages ("the static entries", "the session directory at ...").
    const std::string& Where() const { return _where; }

private:
    struct Slot;

    std::optional<SessionDirectoryAnswer> _answer;
    std::shared_ptr<Slot> _pending;
    std::string _where;
};

} // namespace Vantrel::Platform::Net
