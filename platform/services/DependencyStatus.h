#pragma once

namespace Vantrel::Platform::Services
{

// What the cloud services platform's start-up check found.
enum class DependencyStatus
{
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

} // namespace Vantrel::Platform::Services
