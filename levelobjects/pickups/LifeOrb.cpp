/*
 * Supplies the life orb's side of OrbBase's hit: the test against maximum hit points, the refill
 * and the pick-up look.
 */
#include "levelobjects/pickups/LifeOrb.h"

#include "hero/VTNetworkObjectController.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/modes/StatsManager.h"

namespace Vantrel::Engine::LevelObjects
{

void LifeOrb::SetUserData(const UserLevelEditor::UserLifeOrbSave& save)
{
    if (save.Grid)
    {
        SetCell(*save.Grid);
    }
}

bool LifeOrb::GaugeNotFull(VTNetworkObjectController& runner) const
{
    // CanTake asks this only after finding the player's storage. The comparison is strict, so 99
    // of 100 passes and 100 of 100 does not.
    const StatsStorage* stats = StatsManager::Instance().Get(runner.PlayerRef());
    return runner.CurrentHp() < stats->GetValue(Data::StatType::MaxHp);
}

void LifeOrb::Recover(IAgent& agent)
{
    agent.RecoveryHp(RecoveryGauge());
}

void LifeOrb::ShowAcquisition(VTNetworkObjectController& runner)
{
    runner.LifeOrbAcquisitionEffect();
}

} // namespace Vantrel::Engine::LevelObjects
