/*
 * Fills a schedule request from the caller's values and the two fixed icons and hands it to the
 * notifications package, which also serves the start-up and permission calls.
 */
#include "backend/auth/Notification.h"

#include "platform/services/ILocalNotifications.h"

namespace Vantrel::Engine
{

Notification::Notification(Platform::Services::ILocalNotifications& notifications)
    : _notifications(notifications)
{
}

void Notification::Init()
{
    _notifications.Initialize();
}

void Notification::SendNotification(const std::string& title, const std::string& message,
                                    std::chrono::milliseconds delay, const std::string& customData)
{
    // Neither Init nor RequestPermission is called from here, so their order is up to the caller;
    // fields not set below keep the request's defaults.
    Platform::Services::LocalNotificationRequest request;
    request.Title = title;
    request.Text = message;
    request.Delay = delay;
    request.SmallIcon = SmallIcon;
    request.LargeIcon = LargeIcon;
    request.CustomData = customData;
    _notifications.Schedule(request);
}

void Notification::RequestPermission()
{
    _notifications.RequestPermission();
}

} // namespace Vantrel::Engine
