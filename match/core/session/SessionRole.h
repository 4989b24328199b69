#pragma once

#include "platform/net/GameMode.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine
{

// Which role this peer plays in its session.
class SessionRole
{
public:
    SessionRole() = delete;

    // The peer is the session's dedicated server: a runner in server mode, which only the headless build
    // runs. Asked of the runner rather than of the build so that one process can hold a dedicated server and
    // its clients (tests, tools).
    static bool IsDedicatedServer(const Platform::Net::NetworkRunner* runner)
    {
        return runner != nullptr && runner->IsRunning() && runner->Mode() == Platform::Net::GameMode::Server;
    }
};

} // namespace Vantrel::Engine
