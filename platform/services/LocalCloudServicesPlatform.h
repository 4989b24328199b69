#pragma once

#include "platform/services/ICloudServicesPlatform.h"

namespace Vantrel::Platform::Services
{

// The Linux platform's cloud services are this machine's: their check always passes, on the scheduler's pool.
class LocalCloudServicesPlatform final : public ICloudServicesPlatform
{
public:
    Task<DependencyStatus> CheckAndFixDependencies() override;
};

} // namespace Vantrel::Platform::Services
