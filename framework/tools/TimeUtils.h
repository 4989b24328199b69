#pragma once

#include <chrono>
#include <string>

namespace Vantrel::Tools
{

// Time spans and the countdown texts of the screens. The unit letters are not localised.
class TimeUtils
{
public:
    using Clock = std::chrono::system_clock;
    using TimeSpan = Clock::duration;

    TimeUtils() = delete;

    // now (UTC) - startTime.
    static TimeSpan GetElapsedTime(Clock::time_point startTime);
    static TimeSpan GetElapsedTime(Clock::time_point startTime, Clock::time_point utcNow);
    // startTime + duration - now (UTC); negative once the time is over.
    static TimeSpan GetRemainTime(Clock::time_point startTime, int durationTimeSeconds);
    static TimeSpan GetRemainTime(Clock::time_point startTime, int durationTimeSeconds,
                                  Clock::time_point utcNow);

    // "MM:SS" with at least two digits each (3725 gives "62:05").
    static std::string TimeToStringMMSS(int seconds);
    // "HH:MM:SS" with at least two digits each.
    static std::string TimeToStringHHMMSS(int seconds);
    // "1D 2H 3M"; "0D0H0M" when the span is not positive. Seconds are dropped.
    static std::string TimeToStringDHM(TimeSpan timeSpan);
    // As TimeToStringDHM with the days and hours left out when they are 0 ("1D 5M", "0M").
    static std::string TimeToStringDHMHideZero(TimeSpan timeSpan);
    // "1D 2H " (ending with a blank); "0D0H" when not positive.
    static std::string TimeToStringDH(TimeSpan timeSpan);
    // "1Days 2Hours 3Minutes"; "0Days 0Hours 0Minutes" when not positive.
    static std::string TimeToStringDaysHoursMinutes(TimeSpan timeSpan);

    // The whole days, the hours part (0..23) and the minutes part (0..59) of a span, truncated toward zero.
    static long long Days(TimeSpan timeSpan);
    static int HoursPart(TimeSpan timeSpan);
    static int MinutesPart(TimeSpan timeSpan);
};

} // namespace Vantrel::Tools
