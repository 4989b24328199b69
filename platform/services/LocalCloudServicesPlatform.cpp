/*
 * Answers the dependency check with a task that a pool job completes as Available; the job carries
 * its own copy of the completion source, as the method returns without waiting for it.
 */
#include "platform/services/LocalCloudServicesPlatform.h"

#include "platform/async/AsyncScheduler.h"
#include "platform/async/TaskCompletionSource.h"

namespace Vantrel::Platform::Services
{

Task<DependencyStatus> LocalCloudServicesPlatform::CheckAndFixDependencies()
{
    TaskCompletionSource<DependencyStatus> source;
    Task<DependencyStatus> task = source.GetTask();
    AsyncScheduler::Current().RunOnPool([source]() mutable
                                        { source.TrySetResult(DependencyStatus::Available); });
    return task;
}

} // namespace Vantrel::Platform::Services
