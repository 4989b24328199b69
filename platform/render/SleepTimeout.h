#pragma once

namespace Vantrel::Platform
{

// Values of Screen::SleepTimeout besides a number of seconds.
struct SleepTimeout
{
    // The screen never dims or sleeps while the game runs.
    static constexpr int NeverSleep = -1;
    // The device's own setting.
    static constexpr int SystemSetting = -2;
};

} // namespace Vantrel::Platform
