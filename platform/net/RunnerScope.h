#pragma once

#include "platform/physics/PhysicsPeerScope.h"

namespace Vantrel::Platform::Net
{

class NetworkRunner;

// The runner whose peer the code now running works for, for callers that are handed no runner (the game's
// static registries). A scope names its runner from construction to destruction; scopes nest, the innermost
// one counts, and each restores the one it covered. A runner opens one around everything it drives (its
// frame, its spawns and despawns, its shutdown). Outside every scope the process's runner counts when the
// process holds exactly one (a game process), and none when it holds several (peers of a test); so does a
// scope whose runner is gone. A scope also names the runner's part of the physics world (PhysicsPeerScope,
// the runner's PhysicsPeer being one of its services): colliders registered in it are the runner's, and its
// queries see the runner's world. Main thread only.
class RunnerScope
{
public:
    explicit RunnerScope(NetworkRunner& runner);
    ~RunnerScope();
    RunnerScope(const RunnerScope&) = delete;
    RunnerScope& operator=(const RunnerScope&) = delete;

    // The innermost scope's runner; outside every scope the one runner of the process, or null.
    static NetworkRunner* Current();
    // How many runners exist in the process.
    static int LiveRunners();

private:
    friend class NetworkRunner;
    static void RunnerMade(NetworkRunner& runner);
    static void RunnerGone(NetworkRunner& runner);

    NetworkRunner* _covered;
    PhysicsPeerScope _physics;
};

} // namespace Vantrel::Platform::Net
