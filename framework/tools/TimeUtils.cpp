/*
 * Computes elapsed and remaining time and formats durations as text. The overloads without a
 * current time read the clock and forward to those that take one, whose results depend on their
 * arguments alone. The day, hour and minute texts are put together from Days, HoursPart and
 * MinutesPart, which drop fractions, and they use a fixed text for spans that aren't positive.
 */
#include "framework/tools/TimeUtils.h"

namespace Vantrel::Tools
{
namespace
{

// At least two digits, a minus in front of negative amounts ("-05").
std::string TwoDigits(long long value)
{
    const bool negative = value < 0;
    // Adding 1 before negating keeps the lowest long long from overflowing. For -5 this is -(-4) +
    // 1 = 5.
    const unsigned long long magnitude = negative ? static_cast<unsigned long long>(-(value + 1)) + 1u
                                                  : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2)
    {
        digits.insert(0, 2 - digits.size(), '0');
    }
    return negative ? "-" + digits : digits;
}

bool IsPositive(TimeUtils::TimeSpan span)
{
    return span > TimeUtils::TimeSpan::zero();
}

} // namespace

TimeUtils::TimeSpan TimeUtils::GetElapsedTime(Clock::time_point startTime)
{
    return GetElapsedTime(startTime, Clock::now());
}

TimeUtils::TimeSpan TimeUtils::GetElapsedTime(Clock::time_point startTime, Clock::time_point utcNow)
{
    return utcNow - startTime;
}

TimeUtils::TimeSpan TimeUtils::GetRemainTime(Clock::time_point startTime, int durationTimeSeconds)
{
    return GetRemainTime(startTime, durationTimeSeconds, Clock::now());
}

TimeUtils::TimeSpan TimeUtils::GetRemainTime(Clock::time_point startTime, int durationTimeSeconds,
                                             Clock::time_point utcNow)
{
    // Negative once the end has passed. A 90-second duration seen 60 seconds after its start
    // leaves 30 seconds.
    return startTime + std::chrono::seconds(durationTimeSeconds) - utcNow;
}

long long TimeUtils::Days(TimeSpan timeSpan)
{
    return std::chrono::duration_cast<std::chrono::days>(timeSpan).count();
}

int TimeUtils::HoursPart(TimeSpan timeSpan)
{
    // Takes the whole hours first and then removes full days: 50 hours give 50 % 24 = 2, next to 2
    // from Days.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(timeSpan).count() % 24);
}

int TimeUtils::MinutesPart(TimeSpan timeSpan)
{
    return static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(timeSpan).count() % 60);
}

std::string TimeUtils::TimeToStringMMSS(int seconds)
{
    // Minutes don't roll over into hours, so 3725 gives "62:05".
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

std::string TimeUtils::TimeToStringHHMMSS(int seconds)
{
    // 3725 splits into 1 hour and a rest of 125, giving "01:02:05". Hours may take more than two
    // digits.
    const int hours = seconds / 3600;
    const int rest = seconds % 3600;
    return TwoDigits(hours) + ":" + TwoDigits(rest / 60) + ":" + TwoDigits(rest % 60);
}

std::string TimeUtils::TimeToStringDHM(TimeSpan timeSpan)
{
    if (!IsPositive(timeSpan))
    {
        return "0D0H0M";
    }
    return std::to_string(Days(timeSpan)) + "D " + std::to_string(HoursPart(timeSpan)) + "H " +
           std::to_string(MinutesPart(timeSpan)) + "M";
}

std::string TimeUtils::TimeToStringDHMHideZero(TimeSpan timeSpan)
{
    if (!IsPositive(timeSpan))
    {
        return "0D0H0M";
    }
    std::string text;
    // Zero days and zero hours are each left out, but minutes are always written: 1 day and 5
    // minutes give "1D 5M", and 30 seconds give "0M".
    if (Days(timeSpan) > 0)
    {
        text += std::to_string(Days(timeSpan)) + "D ";
    }
    if (HoursPart(timeSpan) > 0)
    {
        text += std::to_string(HoursPart(timeSpan)) + "H ";
    }
    text += std::to_string(MinutesPart(timeSpan)) + "M";
    return text;
}

std::string TimeUtils::TimeToStringDH(TimeSpan timeSpan)
{
    if (!IsPositive(timeSpan))
    {
        return "0D0H";
    }
    // Minutes are dropped, not rounded: 26 hours 59 minutes still show 1 day and 2 hours.
    return std::to_string(Days(timeSpan)) + "D " + std::to_string(HoursPart(timeSpan)) + "H ";
}

std::string TimeUtils::TimeToStringDaysHoursMinutes(TimeSpan timeSpan)
{
    if (!IsPositive(timeSpan))
    {
        return "0Days 0Hours 0Minutes";
    }
    return std::to_string(Days(timeSpan)) + "Days " + std::to_string(HoursPart(timeSpan)) + "Hours " +
           std::to_string(MinutesPart(timeSpan)) + "Minutes";
}

} // namespace Vantrel::Tools
