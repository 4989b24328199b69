/*
 * Builds one step's tier map from its table rows and formats the step's label. Rows are taken in
 * the given order, so the first row of a tier supplies its reward.
 */
#include "ui/rewards/BattlePassTrackSlotData.h"

#include "data/tables/EnumTraits.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/CompositeFormat.h"

namespace Vantrel::UI::Lobby::BattlePass
{

BattlePassTrackSlotData::BattlePassTrackSlotData(int32_t step, int32_t targetPoints, bool isRepeatableStep,
                                                 const std::vector<const Engine::Data::BattlePassData*>& rows,
                                                 const Engine::UserData& account)
    : Step(step), TargetPoints(targetPoints), IsRepeatableStep(isRepeatableStep)
{
    for (const Engine::Data::BattlePassData* row : rows)
    {
        // Checked before the insert so that a duplicate is logged; emplace alone would drop it
        // silently. StepString() can be used here because the initialiser list has already set the
        // fields it reads.
        if (_tierRewardMap.contains(row->BattlePassType))
        {
            Core::DebugPrint::LogWarning(
                kLogTag, Tools::CompositeFormat::Format(
                             "Duplicate BattlePassTier {0} on Step {1}",
                             std::string(Engine::Data::EnumName(row->BattlePassType)), StepString()));
            continue;
        }
        _tierRewardMap.emplace(row->BattlePassType, BattlePassRewardData(*row, account, IsRepeatableStep));
    }
}

std::string BattlePassTrackSlotData::StepString() const
{
    if (IsRepeatableStep)
    {
        // The label shows the level before the repeatable step, followed by a plus sign.
        return Tools::CompositeFormat::Format("{0}+", Step - 1);
    }
    return Tools::CompositeFormat::Format("{0}", Step);
}

} // namespace Vantrel::UI::Lobby::BattlePass
