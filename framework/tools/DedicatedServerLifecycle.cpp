#include "framework/tools/DedicatedServerLifecycle.h"

namespace Vantrel::Core
{

std::string LifecycleName(DedicatedServerLifecycle lifecycle)
{
    switch (lifecycle)
    {
    case DedicatedServerLifecycle::LifecycleUnknown:
        return "LifecycleUnknown";
    case DedicatedServerLifecycle::Pending:
        return "Pending";
    case DedicatedServerLifecycle::Ready:
        return "Ready";
    case DedicatedServerLifecycle::Reserved:
        return "Reserved";
    case DedicatedServerLifecycle::Active:
        return "Active";
    case DedicatedServerLifecycle::Terminated:
        return "Terminated";
    case DedicatedServerLifecycle::Failed:
        return "Failed";
    }
    return std::to_string(static_cast<int>(lifecycle));
}

} // namespace Vantrel::Core
