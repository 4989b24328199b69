#pragma once

#include "match/core/backend/ICloudServicesManager.h"

#include <functional>
#include <memory>
#include <string>

namespace Vantrel::Platform::Services
{
class IAnalytics;
class ICloudServicesPlatform;
} // namespace Vantrel::Platform::Services

namespace Vantrel::Engine
{

// Checks, once, that the cloud services platform is usable before anything signs in. The check starts when
// the manager is made; its end is taken on the main thread: available → initialised, and the analytics user
// property "stage" is the current stage's name; anything else (a failed check included) → not initialised,
// with an error line naming the status. Either way the check is over (IsInitializing false) and its result
// is logged. Main thread.
class CloudServicesManager final : public ICloudServicesManager
{
public:
    // `stageName` gives the current stage's name when the check passes. The platform and the analytics
    // outlive the manager.
    CloudServicesManager(Platform::Services::ICloudServicesPlatform& platform,
                         Platform::Services::IAnalytics& analytics, std::function<std::string()> stageName);
    ~CloudServicesManager() override;
    CloudServicesManager(const CloudServicesManager&) = delete;
    CloudServicesManager& operator=(const CloudServicesManager&) = delete;

    bool IsInitializing() const override;
    bool IsInitialized() const override;

private:
    struct State;

    std::shared_ptr<State> _state;
};

} // namespace Vantrel::Engine
