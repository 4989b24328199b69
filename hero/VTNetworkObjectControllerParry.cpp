// The agent's parry: a gauge that pays for a short parry status applied to itself.
#include "hero/VTNetworkObjectController.h"

#include "data/tables/BuffData.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroParryData.h"
#include "platform/engine/Debug.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine
{

namespace
{

// The table keeps ownership of the row; an unknown id gives null, which UseParry treats like a
// hero without a parry row.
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
    return _parryGauge.IsReady(Stats());
}

// Runs on the state authority only, with a ready gauge and no Silence. The gauge is paid before
// the buff is looked up and the state is set after both branches, so a hero without a parry buff
// still pays and enters Parrying, only without the status effect.
void VTNetworkObjectController::UseParry()
{
    if (!HasStateAuthority() || !IsParryReady() || HasNetworkBuff(Data::BuffType::Silence))
    {
        return;
    }
    Platform::Net::NetworkRunner& runner = *Runner();
    _parryGauge.Spend(*Stats());
    const Data::DataManager& data = Data::DataManager::Instance();
    const auto* row = data.HeroesParryData().Find(DataID.Get());
    // A missing row and an unknown buff id both end as null. A buff that was found therefore
    // implies a row, which the Duration read below relies on.
    const Data::BuffData* buff = row != nullptr ? ParryBuff((*row)->BuffId) : nullptr;
    if (buff != nullptr)
    {
        ObjectActionData action;
        // Owner and target are the same agent, as the parry is a status it puts on itself.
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
    _parryGauge.GetState(Stats(), usableCount, recoveryRatio, cooldownRatio);
}

} // namespace Vantrel::Engine
