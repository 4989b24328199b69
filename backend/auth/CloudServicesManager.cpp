/*
 * Runs one dependency check from the constructor and keeps its outcome in a State block held by
 * shared pointer. Whether the check returns, throws at once or fails later, the outcome goes
 * through one callback, which posts State::Finish to the scheduler that was current at
 * construction. The posted work holds only a weak reference, so a manager destroyed before the
 * check ends simply drops the result. The two getters read the flags that Finish sets.
 */
#include "backend/auth/CloudServicesManager.h"

#include "platform/async/AsyncScheduler.h"
#include "platform/engine/Debug.h"
#include "platform/services/IAnalytics.h"
#include "platform/services/ICloudServicesPlatform.h"

namespace Vantrel::Engine
{

namespace
{

std::string StatusName(Platform::Services::DependencyStatus status)
{
    using Platform::Services::DependencyStatus;
    switch (status)
    {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdateRequired:
        return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    // Reached only by a value that matches no enumerator, so the log line still gets a name.
    return "UnavailableOther";
}

} // namespace

struct CloudServicesManager::State
{
    Platform::Services::IAnalytics* analytics = nullptr;
    std::function<std::string()> stageName;
    // The flags start as in progress and not initialised, so a caller polling before Finish has
    // run can't take the wait for a failure.
    bool initializing = true;
    bool initialized = false;

    // Main thread.
    void Finish(std::optional<Platform::Services::DependencyStatus> status, const std::string& failure)
    {
        using Platform::Services::DependencyStatus;
        // An empty optional compares unequal to Available, so a check that threw takes the else
        // branch along with the other statuses.
        if (status == DependencyStatus::Available)
        {
            initialized = true;
            // The stage name is asked for here, not at construction, so it is the one in force
            // when the check passes; an empty function gives an empty text.
            analytics->SetUserProperty("stage", stageName ? stageName() : std::string());
        }
        else
        {
            Platform::Debug::LogError("Could not resolve all cloud services dependencies: " +
                                      (status ? StatusName(*status) : "the check failed: " + failure));
            initialized = false;
        }
        initializing = false;
        Platform::Debug::Log(std::string("Cloud services initialized: ") + (initialized ? "true" : "false"));
    }
};

CloudServicesManager::CloudServicesManager(Platform::Services::ICloudServicesPlatform& platform,
                                           Platform::Services::IAnalytics& analytics,
                                           std::function<std::string()> stageName)
    : _state(std::make_shared<State>())
{
    _state->analytics = &analytics;
    _state->stageName = std::move(stageName);
    auto* scheduler = &Platform::AsyncScheduler::Current();
    std::weak_ptr<State> weak = _state;
    const auto finishOnMain =
        [scheduler, weak](std::optional<Platform::Services::DependencyStatus> status, std::string failure)
    {
        scheduler->Post(
            [weak, status, failure = std::move(failure)]
            {
                // Locking keeps the State alive for the whole of Finish, and yields null once the
                // manager is gone.
                if (auto state = weak.lock())
                {
                    state->Finish(status, failure);
                }
            });
    };

    Platform::Task<Platform::Services::DependencyStatus> check;
    try
    {
        check = platform.CheckAndFixDependencies();
    }
    catch (const std::exception& error)
    {
        // A throw before any task exists takes the same posted route, so IsInitializing stays true
        // until Finish runs.
        finishOnMain(std::nullopt, error.what());
        return;
    }
    // This coroutine lambda captures nothing and takes the task and callback as parameters by
    // value: parameters are copied into the coroutine frame, while captures would die with the
    // lambda when the constructor returns.
    auto watch =
        [](Platform::Task<Platform::Services::DependencyStatus> task,
           std::function<void(std::optional<Platform::Services::DependencyStatus>, std::string)> done)
        -> Platform::Task<void>
    {
        try
        {
            const auto status = co_await task;
            done(status, {});
        }
        catch (const std::exception& error)
        {
            done(std::nullopt, error.what());
        }
    };
    watch(std::move(check), finishOnMain).Forget();
}

CloudServicesManager::~CloudServicesManager() = default;

bool CloudServicesManager::IsInitializing() const
{
    return _state->initializing;
}

bool CloudServicesManager::IsInitialized() const
{
    return _state->initialized;
}

} // namespace Vantrel::Engine
