#pragma once

#include "framework/tools/DedicatedServerLifecycle.h"

namespace Vantrel::Core
{

// What the dedicated server's quit step needs of the orchestrator service client: the client component
// implements it, and Utils::QuitAfterReporting finds it among the loaded objects.
class ILifecycleReporter
{
public:
    virtual ~ILifecycleReporter() = default;

    // Makes `lifecycle` the current state and marks it as waiting to be reported.
    virtual void UpdateLifecycle(DedicatedServerLifecycle lifecycle) = 0;
    // A lifecycle update waits to be reported.
    virtual bool ShouldReportUpdatedLifecycle() const = 0;
    // A lifecycle report is in flight.
    virtual bool IsReporting() const = 0;
};

} // namespace Vantrel::Core
