#pragma once

#include <string>

namespace Vantrel::Core
{

// The lifecycle states the dedicated server reports to the orchestrator service, numbered as the service
// numbers them.
enum class DedicatedServerLifecycle
{
    LifecycleUnknown = 0,
    Pending = 1,
    Ready = 2,
    Reserved = 3,
    Active = 4,
    Terminated = 5,
    Failed = 6,
};

// The state's name ("Terminated"); the decimal number for a value outside the list.
std::string LifecycleName(DedicatedServerLifecycle lifecycle);

} // namespace Vantrel::Core
