/*
 * Binds stat display rows to their sheet columns; Key and Value are read separately here and
 * joined later by StatDataKey.
 */
#include "data/tables/SkillViewStatDataMap.h"

namespace Vantrel::Engine::Data
{

SkillViewStatDataMap::SkillViewStatDataMap()
{
    Map(&SkillViewStatData::Key).Name("key");
    Map(&SkillViewStatData::Value).Name("value");
    // A comma-separated cell such as "5, 9" gives the ids 5 and 9.
    Map(&SkillViewStatData::TargetSkillIds).Name("target_skill_ids").Separators(",").TrimElements();
    Map(&SkillViewStatData::IconPath).Name("icon_path");
    Map(&SkillViewStatData::NameKey).Name("name_key");
    Map(&SkillViewStatData::ValueExpression).Name("value_expression");
    Map(&SkillViewStatData::LevelCompareExpression).Name("level_compare_expression");
    // An empty cell means false.
    Map(&SkillViewStatData::NegativeOnIncrease).Name("negative_on_increase").EmptyValue(false);
}

} // namespace Vantrel::Engine::Data
