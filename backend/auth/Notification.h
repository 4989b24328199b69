#pragma once

#include "match/core/backend/INotification.h"

#include <chrono>
#include <string>

namespace Vantrel::Platform::Services
{
class ILocalNotifications;
} // namespace Vantrel::Platform::Services

namespace Vantrel::Engine
{

// Local device notifications over the local-notifications package.
class Notification final : public INotification
{
public:
    static constexpr const char* SmallIcon = "s_icon_00";
    static constexpr const char* LargeIcon = "l_icon_00";

    // The package outlives the notification service.
    explicit Notification(Platform::Services::ILocalNotifications& notifications);

    void Init() override;
    // Schedules a notification with this title and text after `delay`, with the game's icons.
    void SendNotification(const std::string& title, const std::string& message,
                          std::chrono::milliseconds delay, const std::string& customData);
    // Asks for the permission to notify; the answer is not used.
    void RequestPermission();

private:
    Platform::Services::ILocalNotifications& _notifications;
};

} // namespace Vantrel::Engine
