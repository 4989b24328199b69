/*
 * Starts the runner's boosts and shows their effects. A boost copies tuned settings into extras
 * that the movement step reads; buff, fever and rank extras live in _local, which is saved and
 * restored with the tick, while the instant boost is networked state. Timed boosts just start a
 * timer here, and FixedUpdateNetwork ends them and calls BoostByRank once per tick. OnBoostEffect
 * is the callback of the networked effect list.
 */
#include "data/tables/DataManager.h"
#include "data/tables/RankBasedConstData.h"
#include "hero/VTNetworkObjectController.h"
#include "hero/movement/HeroMovementController.h"
#include "hero/movement/IMovementBoostService.h"
#include "match/core/hero/IAgent.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"

#include <cmath>

namespace Vantrel::Engine
{

// The extras are assigned, not added, so a second boost during the first does not stack; it just
// restarts the timer. FixedUpdateNetwork calls ClearBuff once that timer has run out.
void HeroMovementController::BuffBoost()
{
    _local.BuffAdditionalMaxSpeed = BuffBoostAdditionalMaxSpeed;
    _local.BuffAdditionalGroundMaxSpeed = BuffBoostAdditionalGroundMaxSpeed;
    _local.BuffAdditionalAirMaxSpeed = BuffBoostAdditionalAirMaxSpeed;
    _local.BuffGroundAccel = BuffBoostGroundAccel;
    _local.BuffAirAccel = BuffBoostAirAccel;
    if (const Platform::Net::NetworkRunner* runner = Runner())
    {
        _local.BuffBoostTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, BuffBoostDuration);
    }
}

// The flag stays set until FixedUpdateNetwork finds the timer expired; that same branch puts
// Gravity back to OriginalGravity.
void HeroMovementController::InstantBoost(const Platform::Vector2& boostDirection)
{
    IsStartInstantBoost = true;
    BoostDirection = boostDirection;
    if (const Platform::Net::NetworkRunner* runner = Runner())
    {
        InstantBoostTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, InstantBoostDuration);
    }
}

void HeroMovementController::FeverTimeBoost()
{
    _local.FeverGroundMaxAdditionalSpeed = FeverTimeGroundMaxAdditionalSpeed;
    _local.FeverAirMaxAdditionalSpeed = FeverTimeAirMaxAdditionalSpeed;
    _local.FeverSlopeAdditionalSpeed = FeverTimeSlopeAdditionalSpeed;
}

void HeroMovementController::BoostByRank()
{
    const std::int32_t rank = _networkController != nullptr ? _networkController->Rank() : 0;
    const Data::RankBasedConstData* row = Data::DataManager::Instance().GetRankBasedConst(rank);
    // Rank 1 has nobody ahead and rank 0 stands for no controller, so both lose the catch-up
    // extras, as does a rank without a table row.
    if (rank < 2 || row == nullptr)
    {
        _local.RankGroundMaxAdditionalSpeed = 0.0f;
        _local.RankAirMaxAdditionalSpeed = 0.0f;
        _local.RankSlopeMaxAdditionalSpeed = 0.0f;
        return;
    }
    const IAgent* ahead = AgentManager::GetAgentFromRank(rank - 1);
    if (ahead == nullptr)
    {
        return; // the extras stay as they are
    }
    // Distance counts along x alone, so height does not matter. With a LimitDistance of 20, a
    // runner at 105 behind one at 130 is 25 away and gets the extras; at 115 it is 15 away and
    // they drop to zero.
    const float distance = std::fabs(ahead->AgentTransform().Position().x - transform().Position().x);
    const bool behind = distance >= row->LimitDistance;
    _local.RankGroundMaxAdditionalSpeed = behind ? row->RankAdditionalGroundMaxSpeed : 0.0f;
    _local.RankAirMaxAdditionalSpeed = behind ? row->RankAdditionalAirMaxSpeed : 0.0f;
    _local.RankSlopeMaxAdditionalSpeed = behind ? row->RankAdditionalSlopeMaxSpeed : 0.0f;
}

void HeroMovementController::OnBoostEffect()
{
    IMovementBoostService* service = IMovementBoostService::Instance();
    Platform::Transform* model = _networkController != nullptr ? _networkController->NmaTm() : nullptr;
    if (service == nullptr || model == nullptr)
    {
        return;
    }
    for (std::size_t i = 0; i < BoostEffectParam.Count(); ++i)
    {
        const Item::BoostEffectParam entry = BoostEffectParam.Get(i);
        // The test is on the squared length, so an angle shorter than about 1e-5 counts as none
        // and the effect keeps its own rotation.
        const bool angled = entry.Angle.SqrMagnitude() >= 1e-10f;
        const char* name = nullptr;
        switch (entry.Kind)
        {
        case Item::BoostKindType::WireBoost:
            name = "VP_vfx_wire_boost";
            break;
        case Item::BoostKindType::Buff:
            name = "VP_vfx_buffboost";
            break;
        case Item::BoostKindType::Instant:
            name = angled ? "VP_vfx_Timing_boost_b" : "VP_vfx_Timing_boost_buff";
            break;
        default:
            break;
        }
        if (name == nullptr)
        {
            continue;
        }
        Platform::Transform* effect = service->ShowEffect(*model, name);
        if (effect != nullptr && angled)
        {
            effect->SetEulerAngles(entry.Angle);
        }
    }
}

} // namespace Vantrel::Engine
