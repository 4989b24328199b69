#pragma once

#include "platform/services/ILocalNotifications.h"

#include <vector>

namespace Vantrel::Platform::Services
{

// Local notifications where the platform shows none (Linux): the requests are kept, nothing is shown.
class RecordingLocalNotifications final : public ILocalNotifications
{
public:
    void Initialize() override { _initialized = true; }
    void Schedule(const LocalNotificationRequest& request) override { _scheduled.push_back(request); }
    void RequestPermission() override { ++_permissionRequests; }

    bool IsInitialized() const { return _initialized; }
    const std::vector<LocalNotificationRequest>& Scheduled() const { return _scheduled; }
    int PermissionRequests() const { return _permissionRequests; }

private:
    bool _initialized = false;
    std::vector<LocalNotificationRequest> _scheduled;
    int _permissionRequests = 0;
};

} // namespace Vantrel::Platform::Services
