/*
 * Links mastery rows to their sheet columns, with the reward list split out of a single cell.
 */
#include "data/tables/MasteryLevelDataMap.h"

namespace Vantrel::Engine::Data
{

MasteryLevelDataMap::MasteryLevelDataMap()
{
    Map(&MasteryLevelData::TaskId).Name("task_id");
    Map(&MasteryLevelData::HeroId).Name("hero_id");
    Map(&MasteryLevelData::MasteryLevel).Name("mastery_level");
    Map(&MasteryLevelData::RequiredExp).Name("required_exp");
    // A cell such as "a, b" is cut at the comma and trimmed, giving "a" and "b".
    Map(&MasteryLevelData::RewardIds).Name("reward_ids").Separators(",").TrimElements();
    Map(&MasteryLevelData::RewardsIconPath).Name("rewards_icon_path");
}

} // namespace Vantrel::Engine::Data
