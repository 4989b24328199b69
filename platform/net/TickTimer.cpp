#include "platform/net/TickTimer.h"

#include "platform/net/NetworkRunner.h"

#include <cmath>

namespace Vantrel::Platform::Net
{

TickTimer TickTimer::CreateFromSeconds(const NetworkRunner& runner, float seconds)
{
    const double ticks = std::ceil(static_cast<double>(seconds) / static_cast<double>(runner.DeltaTime()));
    return CreateFromTicks(runner, ticks > 0.0 ? static_cast<int>(ticks) : 0);
}

TickTimer TickTimer::CreateFromTicks(const NetworkRunner& runner, int ticks)
{
    const std::int32_t target = runner.Tick().Raw + (ticks > 0 ? ticks : 0);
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
