#pragma once

#include "platform/services/LocalNotificationRequest.h"

namespace Vantrel::Platform::Services
{

// The local-notifications package.
class ILocalNotifications
{
public:
    virtual ~ILocalNotifications() = default;

    virtual void Initialize() = 0;
    virtual void Schedule(const LocalNotificationRequest& request) = 0;
    // Asks for the permission to notify; the answer is not used.
    virtual void RequestPermission() = 0;
};

} // namespace Vantrel::Platform::Services
