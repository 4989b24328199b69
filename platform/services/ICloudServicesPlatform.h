#pragma once

#include "platform/async/Task.h"
#include "platform/services/DependencyStatus.h"

namespace Vantrel::Platform::Services
{

// The cloud services platform (identity, analytics, messaging, crash reports) as start-up sees it: a check
// that its dependencies are there (fixing what it can), completing on a worker thread.
class ICloudServicesPlatform
{
public:
    virtual ~ICloudServicesPlatform() = default;

    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
};

} // namespace Vantrel::Platform::Services
