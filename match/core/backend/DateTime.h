#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace Vantrel::Engine
{

// A UTC date and time in ticks of 100 ns, from the year 1 to the year 9999 like the account's dates need
// (the clock's own nanosecond time point covers only about 292 years around 1970).
using DateTimeTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::sys_time<DateTimeTicks>;

// 0001-01-01T00:00:00Z, the value of a date nobody has set.
constexpr DateTime MinDateTime()
{
    return std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1};
}

// 9999-12-31T23:59:59.9999999Z, the value of a date that never comes.
constexpr DateTime MaxDateTime()
{
    return DateTime{std::chrono::sys_days{std::chrono::year{10000} / std::chrono::January / 1}} -
           DateTimeTicks{1};
}

} // namespace Vantrel::Engine
