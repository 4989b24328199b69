#pragma once

#include "tools/localservices/MatchAllocation.h"

#include <string>

namespace Vantrel::LocalServices
{

// Starts and ends the dedicated servers of the matches the matchmaking forms. Called under the services'
// lock: each call returns at once (a process started, not waited for).
class IMatchServerLauncher
{
public:
    virtual ~IMatchServerLauncher() = default;

    // Starts the server of a new match; it calls Standby with `allocation.session` as its server id.
    virtual void Launch(const MatchAllocation& allocation) = 0;
    // Ends the server of a match that is over or never called in (nothing when it is gone already).
    virtual void End(const std::string& session) = 0;
};

} // namespace Vantrel::LocalServices
