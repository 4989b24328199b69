#pragma once

#include "framework/tools/DedicatedServerLifecycle.h"
#include "platform/async/Task.h"

// The dedicated server's last step, a helper of Vantrel::Tools::Utils. The task continues on the main thread.
namespace Vantrel::Tools::Utils
{

// How long, in real seconds, the quit waits for its report (the stream's answer after Terminated included).
inline constexpr float QuitReportWaitSeconds = 10.0f;

// Logs "QuitAfterReporting begin: <state>" to the engine log, hands the state to the orchestrator client (the
// loaded ILifecycleReporter), waits frame by frame until nothing waits to be reported and nothing is in
// flight, logs "QuitAfterReporting end" and quits: with exit code 1 after Failed, 0 otherwise. The wait ends
// after `waitSeconds` of real time at the latest, with a warning: an orchestrator that is not there or never
// takes the report does not keep the server running.
Platform::Task<void> QuitAfterReporting(Core::DedicatedServerLifecycle lifecycle);
Platform::Task<void> QuitAfterReporting(Core::DedicatedServerLifecycle lifecycle, float waitSeconds);

} // namespace Vantrel::Tools::Utils
