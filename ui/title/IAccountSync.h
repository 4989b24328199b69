#pragma once

#include "platform/async/Task.h"

namespace Vantrel::UI
{

// The account refresh of the start-up: the local account replaced by the backend's. The task ends with the
// call, answered, failed or past its deadline.
class IAccountSync
{
public:
    virtual ~IAccountSync() = default;

    virtual Platform::Task<void> Sync() = 0;
};

} // namespace Vantrel::UI
