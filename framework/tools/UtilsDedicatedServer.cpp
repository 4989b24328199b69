#include "framework/tools/UtilsDedicatedServer.h"

#include "framework/tools/ILifecycleReporter.h"
#include "platform/async/TimeoutException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Tools::Utils
{

using Platform::Task;

Task<void> QuitAfterReporting(Core::DedicatedServerLifecycle lifecycle)
{
    return QuitAfterReporting(lifecycle, QuitReportWaitSeconds);
}

Task<void> QuitAfterReporting(Core::DedicatedServerLifecycle lifecycle, float waitSeconds)
{
    Platform::Debug::Log("QuitAfterReporting begin: " + Core::LifecycleName(lifecycle));
    Platform::Ref<Core::ILifecycleReporter> reporter(
        Platform::Object::FindObjectOfType<Core::ILifecycleReporter>(true));
    if (reporter)
    {
        reporter->UpdateLifecycle(lifecycle);
        Task<void> reported = Platform::WaitUntil(
            [reporter]
            {
                // A client that is gone reports nothing more.
                Core::ILifecycleReporter* client = reporter.Get();
                return client == nullptr ||
                       (!client->ShouldReportUpdatedLifecycle() && !client->IsReporting());
            },
            {}, Platform::TimeLimit(waitSeconds, Platform::DelayType::Realtime));
        try
        {
            co_await reported;
        }
        catch (const Platform::TimeoutException&)
        {
            // An orchestrator that never takes the report does not keep the server: it quits all the same.
            Platform::Debug::LogWarning("QuitAfterReporting: the report of " +
                                        Core::LifecycleName(lifecycle) + " did not get through within " +
                                        std::to_string(static_cast<int>(waitSeconds)) +
                                        " s; quitting without it");
        }
    }
    else
    {
        Platform::Debug::LogWarning("QuitAfterReporting: no orchestrator client to report to");
    }
    Platform::Debug::Log("QuitAfterReporting end");
    // An operator tells a failed match from a finished one by the exit status.
    Platform::Application::Quit(lifecycle == Core::DedicatedServerLifecycle::Failed ? 1 : 0);
}

} // namespace Vantrel::Tools::Utils
