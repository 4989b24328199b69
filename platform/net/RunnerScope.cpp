/*
 * Keeps one process-wide record of the live runners and of the runner named by the innermost
 * scope. Each scope stores the runner it covers and puts it back when destroyed, so scopes must
 * end in the reverse order of their construction.
 */
#include "platform/net/RunnerScope.h"

#include "platform/net/NetworkRunner.h"
#include "platform/physics/PhysicsPeer.h"

#include <algorithm>
#include <vector>

namespace Vantrel::Platform::Net
{
namespace
{

struct Scopes
{
    NetworkRunner* innermost = nullptr;
    std::vector<NetworkRunner*> live;
};

Scopes& State()
{
    static Scopes scopes;
    return scopes;
}

} // namespace

RunnerScope::RunnerScope(NetworkRunner& runner)
    : _covered(State().innermost), _physics(runner.Services().Get<PhysicsPeer>())
{
    State().innermost = &runner;
}

RunnerScope::~RunnerScope()
{
    State().innermost = _covered;
}

NetworkRunner* RunnerScope::Current()
{
    // The innermost pointer may outlive its runner, so its address is only compared with the live
    // ones and never dereferenced.
    const Scopes& scopes = State();
    // A scope whose runner is gone names none.
    if (scopes.innermost != nullptr &&
        std::find(scopes.live.begin(), scopes.live.end(), scopes.innermost) != scopes.live.end())
    {
        return scopes.innermost;
    }
    return scopes.live.size() == 1 ? scopes.live.front() : nullptr;
}

int RunnerScope::LiveRunners()
{
    return static_cast<int>(State().live.size());
}

void RunnerScope::RunnerMade(NetworkRunner& runner)
{
    State().live.push_back(&runner);
}

void RunnerScope::RunnerGone(NetworkRunner& runner)
{
    Scopes& scopes = State();
    scopes.live.erase(std::remove(scopes.live.begin(), scopes.live.end(), &runner), scopes.live.end());
}

} // namespace Vantrel::Platform::Net
