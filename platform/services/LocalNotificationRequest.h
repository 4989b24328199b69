#pragma once

#include <chrono>
#include <string>

namespace Vantrel::Platform::Services
{

// One local notification to show after a delay.
struct LocalNotificationRequest
{
    std::string Title;
    std::string Text;
    std::chrono::milliseconds Delay{0};
    std::string SmallIcon;
    std::string LargeIcon;
    std::string CustomData;
};

} // namespace Vantrel::Platform::Services
