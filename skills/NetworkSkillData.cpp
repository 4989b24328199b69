#include "skills/NetworkSkillData.h"

#include "platform/net/NetworkRunner.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Engine
{
namespace
{

// Whole ticks of a span, rounded up; a span within a thousandth of a tick of a whole count is that count, so
// that 4 s left of a 5 s timer are 4 s of ticks and not one more.
int TicksOf(double ticks)
{
    constexpr double kTolerance = 1e-3;
    return ticks <= kTolerance ? 0 : static_cast<int>(std::ceil(ticks - kTolerance));
}

} // namespace

bool NetworkSkillData::IsReady(const Platform::Net::NetworkRunner& runner) const
{
    return Cooldown.ExpiredOrNotRunning(runner);
}

void NetworkSkillData::StartCooldown(const Platform::Net::NetworkRunner& runner, float cooldownTime)
{
    const double ticks = static_cast<double>(cooldownTime) / static_cast<double>(runner.DeltaTime());
    Cooldown = Platform::Net::TickTimer::CreateFromTicks(runner, TicksOf(ticks));
}

void NetworkSkillData::RecoveryGauge(const Platform::Net::NetworkRunner& runner, float recoveryTime)
{
    const std::optional<int> remaining = Cooldown.RemainingTicks(runner);
    if (!remaining)
    {
        return;
    }
    const double ticks = static_cast<double>(*remaining) -
                         static_cast<double>(recoveryTime) / static_cast<double>(runner.DeltaTime());
    Cooldown = Platform::Net::TickTimer::CreateFromTicks(runner, TicksOf(std::max(ticks, 0.0)));
}

} // namespace Vantrel::Engine
