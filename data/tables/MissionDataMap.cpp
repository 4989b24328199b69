/*
 * Binds the mission sheet's columns to MissionData, which serves daily and lifetime missions
 * alike.
 */
#include "data/tables/MissionDataMap.h"

namespace Vantrel::Engine::Data
{

MissionDataMap::MissionDataMap()
{
    Map(&MissionData::TaskId).Name("task_id");
    // Prerequisites are split at "|" but rewards at ",", so "m1|m2" gives two ids here while
    // "m1,m2" stays one.
    Map(&MissionData::PreReqIds).Name("prereq_ids").Separators("|").TrimElements();
    Map(&MissionData::TitleKey).Name("title_key");
    Map(&MissionData::DescKey).Name("desc_key");
    Map(&MissionData::IconPath).Name("icon_path");
    Map(&MissionData::RewardIds).Name("reward_ids").Separators(",").TrimElements();
    Map(&MissionData::MissionType).Name("mission_type");
    Map(&MissionData::MergeType).Name("merge_type");
    Map(&MissionData::MeasureType).Name("measure_type");
    Map(&MissionData::MeasureValue).Name("measure_value");
    // An empty condition is read as None with value 0, the same pair a default MissionData holds.
    Map(&MissionData::PropertyType).Name("property_type").EmptyValue(Data::MissionPropertyType::None);
    Map(&MissionData::PropertyValue).Name("property_value").EmptyValue(0);
}

} // namespace Vantrel::Engine::Data
