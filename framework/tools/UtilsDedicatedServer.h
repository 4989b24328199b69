#pragma once

#include "framework/tools/DedicatedServerLifecycle.h"
#include "platform/async/Task.h"

// The dedicated server's last step, a helper of Vantrel::Tools::Utils. The task continues on the main thread.
namespace Vantrel::Tools::Utils
{

// Logs "QuitAfterReporting begin: <state>" to the engine log, hands the state to the orchestrator client (the
// loaded ILifecycleReporter), waits frame by frame until nothing waits to be reported and nothing is in
// flight, logs "QuitAfterReporting end" and quits: with exit code 1 after Failed, 0 otherwise.
Platform::Task<void> QuitAfterReporting(Core::DedicatedServerLifecycle lifecycle);

} // namespace Vantrel::Tools::Utils
