/*
 * Supplies the mana orb's side of OrbBase's hit; the refill goes through the current SkillManager,
 * not through the agent.
 */
#include "levelobjects/pickups/ManaOrb.h"

#include "hero/VTNetworkObjectController.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/modes/StatsManager.h"
#include "skills/SkillManager.h"

namespace Vantrel::Engine::LevelObjects
{

void ManaOrb::SetUserData(const UserLevelEditor::UserManaOrbSave& save)
{
    if (save.Grid)
    {
        SetCell(*save.Grid);
    }
}

bool ManaOrb::GaugeNotFull(VTNetworkObjectController& runner) const
{
    const StatsStorage* stats = StatsManager::Instance().Get(runner.PlayerRef());
    // Both values come from the stat storage, which CanTake has found before asking. Equal values
    // count as full.
    return stats->GetValue(Data::StatType::SkillGauge) < stats->GetValue(Data::StatType::SkillMaxGauge);
}

void ManaOrb::Recover(IAgent& agent)
{
    if (SkillManager* skills = SkillManager::Current())
    {
        auto* runner = dynamic_cast<VTNetworkObjectController*>(&agent);
        // OrbBase hands over a VTNetworkObjectController, whose data id is passed on; another kind
        // of agent would be passed with 0.
        skills->RecoveryGauge(agent.PlayerRef(), runner != nullptr ? runner->DataID.Get() : 0,
                              RecoveryGauge());
    }
}

void ManaOrb::ShowAcquisition(VTNetworkObjectController& runner)
{
    runner.ManaOrbAcquisitionEffect();
}

} // namespace Vantrel::Engine::LevelObjects
