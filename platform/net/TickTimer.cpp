/*
 * Turns a wait into an absolute target tick and answers queries by comparing that target with the
 * runner's current tick. Both factories end in CreateFromTicks, which keeps the target in range.
 * No countdown is stored, so nothing has to be advanced each tick.
 */
#include "platform/net/TickTimer.h"

#include "platform/net/NetworkRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Vantrel::Platform::Net
{

TickTimer TickTimer::CreateFromSeconds(const NetworkRunner& runner, float seconds)
{
    // At a tick duration of 0.25 s, 0.6 s gives 2.4 and so 3 ticks; rounding down would end the
    // wait early.
    const double ticks = std::ceil(static_cast<double>(seconds) / static_cast<double>(runner.DeltaTime()));
    constexpr double most = std::numeric_limits<int>::max();
    // NaN compares false both ways and counts as no wait; a wait past the last tick waits for the last one.
    if (!(ticks > 0.0))
    {
        return CreateFromTicks(runner, 0);
    }
    return CreateFromTicks(runner, ticks >= most ? std::numeric_limits<int>::max() : static_cast<int>(ticks));
}

TickTimer TickTimer::CreateFromTicks(const NetworkRunner& runner, int ticks)
{
    // The sum is made in 64 bits, so a long wait cannot overflow before it is capped.
    const std::int64_t wait = ticks > 0 ? ticks : 0;
    const auto target = static_cast<std::int32_t>(
        std::min<std::int64_t>(runner.Tick().Raw + wait, std::numeric_limits<std::int32_t>::max()));
    // Target 0 would read as not set, so no wait at tick 0 gives target 1.
    return TickTimer(Tick(target > 0 ? target : 1));
}

bool TickTimer::Expired(const NetworkRunner& runner) const
{
    return IsRunning() && runner.Tick().Raw >= _target.Raw;
}

std::optional<int> TickTimer::RemainingTicks(const NetworkRunner& runner) const
{
    if (!IsRunning())
    {
        return std::nullopt;
    }
    const int left = _target.Raw - runner.Tick().Raw;
    return left > 0 ? left : 0;
}

std::optional<float> TickTimer::RemainingTime(const NetworkRunner& runner) const
{
    const auto ticks = RemainingTicks(runner);
    if (!ticks)
    {
        return std::nullopt;
    }
    return static_cast<float>(*ticks) * runner.DeltaTime();
}

} // namespace Vantrel::Platform::Net
