// The agent's parry: a gauge that pays for a short parry status applied to itself.
#include "hero/VTNetworkObjectController.h"

#include "data/tables/DataManager.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "platform/engine/Debug.h"
#include "platform/net/NetworkRunner.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Vantrel::Engine
{

namespace
{

const Data::BuffData* ParryBuff(std::int32_t buffId)
{
    if (const auto* found = Data::DataManager::Instance().Buffs().Find(buffId))
    {
        return found->get();
    }
    return nullptr;
}

} // namespace

bool VTNetworkObjectController::IsParryReady() const
{
    if (Stats() == nullptr || !HasState())
    {
        return false;
    }
    const float cost = Stats()->GetValue(Data::StatType::ParryCost);
    const Platform::Net::NetworkRunner* runner = Runner();
    return cost > 0.0f && cost <= ParryGauge.Get() && runner != nullptr &&
           ParryCooldownTimer.Get().ExpiredOrNotRunning(*runner);
}

void VTNetworkObjectController::UseParry()
{
    if (!HasStateAuthority() || !IsParryReady() || HasNetworkBuff(Data::BuffType::Silence))
    {
        return;
    }
    Platform::Net::NetworkRunner& runner = *Runner();
    ParryGauge = ParryGauge.Get() - Stats()->GetValue(Data::StatType::ParryCost);
    ParryCooldownTimer =
        Platform::Net::TickTimer::CreateFromSeconds(runner, Stats()->GetValue(Data::StatType::ParryCooldown));
    const Data::DataManager& data = Data::DataManager::Instance();
    const auto* row = data.HeroesParryData().Find(DataID.Get());
    const Data::BuffData* buff = row != nullptr ? ParryBuff((*row)->BuffId) : nullptr;
    if (buff != nullptr)
    {
        ObjectActionData action;
        action.OwnerId = NetworkId();
        action.TargetId = NetworkId();
        action.BuffId = buff->ID;
        action.StartTick = runner.Tick();
        action.EndTick = TicksAfter((*row)->Duration);
        ApplyEffects({BuffApplication(buff, action)});
    }
    else
    {
        Platform::Debug::LogWarning("Agent " + PlayerRef().ToString() + ": hero " +
                                    std::to_string(DataID.Get()) + " has no parry buff");
    }
    SetMovementState(MovementStates::Parrying);
}

void VTNetworkObjectController::GetParryState(std::int32_t& usableCount, float& recoveryRatio,
                                              float& cooldownRatio) const
{
    usableCount = 0;
    recoveryRatio = 0.0f;
    cooldownRatio = 0.0f;
    if (Stats() == nullptr || !HasState())
    {
        return;
    }
    const float cost = Stats()->GetValue(Data::StatType::ParryCost);
    if (cost <= 0.0f)
    {
        return;
    }
    const float gauge = ParryGauge.Get();
    const float maxGauge = Stats()->GetValue(Data::StatType::ParryMaxGauge);
    usableCount = static_cast<std::int32_t>(std::floor(gauge / cost));
    recoveryRatio = std::clamp(std::fmod(std::min(gauge, maxGauge), cost) / cost, 0.0f, 1.0f);
    const float cooldown = Stats()->GetValue(Data::StatType::ParryCooldown);
    const Platform::Net::NetworkRunner* runner = Runner();
    const std::optional<float> remaining =
        runner != nullptr ? ParryCooldownTimer.Get().RemainingTime(*runner) : std::nullopt;
    if (cooldown > 0.0f && remaining)
    {
        cooldownRatio = std::clamp(*remaining / cooldown, 0.0f, 1.0f);
    }
}

} // namespace Vantrel::Engine
