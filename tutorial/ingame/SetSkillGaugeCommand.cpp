/*
 * Writes the gauge into the local runner's stats, derives the time the skill still needs, and
 * publishes it as a fresh skill record. The lookups go from runner to hero row to skill row, with
 * a null at one link carried on to a single check. A combo skill, or a runner without stats, gets
 * no gauge write and a cool-down of 0.
 */
#include "tutorial/ingame/SetSkillGaugeCommand.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/SkillData.h"
#include "data/tables/StatType.h"
#include "framework/debug/DebugPrint.h"
#include "hero/VTHeroController.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/skills/ISkillTriggerComponent.h"
#include "platform/net/NetworkRunner.h"
#include "skills/NetworkSkillData.h"
#include "skills/SkillManager.h"
#include "skills/SkillTrigger.h"
#include "tutorial/ingame/InGameLocalPlayer.h"

#include <algorithm>

namespace Vantrel::Engine::Tutorial::InGame
{

void SetSkillGaugeCommand::Execute()
{
    TutorialCommand::Execute();
    VTHeroController* hero = InGameLocalPlayer::Hero();
    const Data::HeroData* heroData =
        hero != nullptr ? Data::DataManager::Instance().GetHero(hero->DataID.Get()) : nullptr;
    const auto* skill =
        heroData != nullptr ? Data::DataManager::Instance().Skills().Find(heroData->SkillId) : nullptr;
    auto* skills = dynamic_cast<SkillManager*>(ISkillManager::Instance());
    // A skill that was found implies a runner and a hero row, so both are used below without
    // another check.
    if (skill == nullptr || *skill == nullptr || skills == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "Can't find local player's skill.");
        SetCompleted(true);
        return;
    }
    StatsStorage* stats = StatsManager::Instance().Get(hero->PlayerRef());
    float cooldown = 0.0f;
    if ((*skill)->StateType != Data::SkillStateType::Combo && stats != nullptr)
    {
        stats->SetValue(Data::StatType::SkillGauge, _skillGaugeToSet);
        // The time is the missing gauge divided by the recovery rate: cost 100, gauge 40 and
        // recovery 20 give 3. A gauge above the cost is clamped to 0, not a negative time.
        const float cost = stats->GetValue(Data::StatType::SkillCost, 0.0f);
        const float recovery = stats->GetValue(Data::StatType::SkillRecovery, 0.0f);
        // A runner without recovery never earns its gauge back: the skill stays as it is, ready when full.
        cooldown = recovery > 0.0f ? std::max(0.0f, cost - _skillGaugeToSet) / recovery : 0.0f;
    }
    ISkillTriggerComponent* trigger = hero->GetComponentInChildren<ISkillTriggerComponent>(true);
    // Starting the cool-down needs a network runner: the trigger's is preferred, the hero's is the
    // fallback. With neither, no record is sent.
    const Platform::Net::NetworkRunner* runner = trigger != nullptr && trigger->Trigger().Runner() != nullptr
                                                     ? trigger->Trigger().Runner()
                                                     : hero->Runner();
    if (runner != nullptr)
    {
        NetworkSkillData record;
        record.StartCooldown(*runner, cooldown);
        skills->UpdateSkillData(hero->PlayerRef().ToString(), heroData->SkillId, record);
    }
    SetCompleted(true);
}

} // namespace Vantrel::Engine::Tutorial::InGame
