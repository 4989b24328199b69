/*
 * Decides from a networked gauge and a networked timer whether a runner can parry. IsReady tests
 * both, Spend then lowers the gauge and restarts the timer, and GetState turns the same two values
 * into a count and two ratios. Costs and limits are read from the stats on each call and not kept
 * here.
 */
#include "hero/controller/AgentParryGauge.h"

#include "match/core/levelobjects/model/StatsStorage.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkRunner.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Vantrel::Engine
{

void AgentParryGauge::Fill(const StatsStorage* stats)
{
    _gauge = stats != nullptr ? stats->GetValue(Data::StatType::ParryInitialGauge) : 0.0f;
}

bool AgentParryGauge::IsReady(const StatsStorage* stats) const
{
    if (stats == nullptr || !_owner.HasState())
    {
        return false;
    }
    const float cost = stats->GetValue(Data::StatType::ParryCost);
    const Platform::Net::NetworkRunner* runner = _owner.Runner();
    // A cost of 0 or less means no parry, not a free one. The runner is tested before the timer
    // needs it.
    return cost > 0.0f && cost <= _gauge.Get() && runner != nullptr &&
           _coolDown.Get().ExpiredOrNotRunning(*runner);
}

void AgentParryGauge::Spend(const StatsStorage& stats)
{
    // IsReady must have passed just before: nothing here checks the runner or that the gauge
    // covers the cost.
    Platform::Net::NetworkRunner& runner = *_owner.Runner();
    _gauge = _gauge.Get() - stats.GetValue(Data::StatType::ParryCost);
    _coolDown =
        Platform::Net::TickTimer::CreateFromSeconds(runner, stats.GetValue(Data::StatType::ParryCooldown));
}

void AgentParryGauge::GetState(const StatsStorage* stats, std::int32_t& usableCount, float& recoveryRatio,
                               float& cooldownRatio) const
{
    // Zeroed first, so each early return below leaves defined results.
    usableCount = 0;
    recoveryRatio = 0.0f;
    cooldownRatio = 0.0f;
    if (stats == nullptr || !_owner.HasState())
    {
        return;
    }
    const float cost = stats->GetValue(Data::StatType::ParryCost);
    if (cost <= 0.0f)
    {
        return;
    }
    const float gauge = _gauge.Get();
    const float maxGauge = stats->GetValue(Data::StatType::ParryMaxGauge);
    // With a gauge of 75, a maximum of 100 and a cost of 30, this gives 2 charges, and the ratio
    // below is 15 / 30 = 0.5.
    usableCount = static_cast<std::int32_t>(std::floor(gauge / cost));
    recoveryRatio = std::clamp(std::fmod(std::min(gauge, maxGauge), cost) / cost, 0.0f, 1.0f);
    const float cooldown = stats->GetValue(Data::StatType::ParryCooldown);
    const Platform::Net::NetworkRunner* runner = _owner.Runner();
    const std::optional<float> remaining =
        runner != nullptr ? _coolDown.Get().RemainingTime(*runner) : std::nullopt;
    if (cooldown > 0.0f && remaining)
    {
        cooldownRatio = std::clamp(*remaining / cooldown, 0.0f, 1.0f);
    }
}

} // namespace Vantrel::Engine
