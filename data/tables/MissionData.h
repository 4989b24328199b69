#pragma once

#include "data/tables/MissionMeasureType.h"
#include "data/tables/MissionMergeType.h"
#include "data/tables/MissionPropertyType.h"
#include "data/tables/MissionType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Engine::Data
{

// One daily or lifetime mission. Store tables DailyMissionData and LifetimeMissionData, keyed by TaskId.
struct MissionData
{
    std::string TaskId;
    std::vector<std::string> PreReqIds;
    std::string TitleKey;
    std::string DescKey;
    std::string IconPath;
    std::vector<std::string> RewardIds;
    Data::MissionType MissionType = Data::MissionType::None;
    Data::MissionMergeType MergeType = Data::MissionMergeType::None;
    Data::MissionMeasureType MeasureType = Data::MissionMeasureType::None;
    int32_t MeasureValue = 0;
    Data::MissionPropertyType PropertyType = Data::MissionPropertyType::None;
    int32_t PropertyValue = 0;

    // Localised text of TitleKey.
    std::string Title() const;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("TaskId", self.TaskId);
        visit("PreReqIds", self.PreReqIds);
        visit("TitleKey", self.TitleKey);
        visit("DescKey", self.DescKey);
        visit("IconPath", self.IconPath);
        visit("RewardIds", self.RewardIds);
        visit("MissionType", self.MissionType);
        visit("MergeType", self.MergeType);
        visit("MeasureType", self.MeasureType);
        visit("MeasureValue", self.MeasureValue);
        visit("PropertyType", self.PropertyType);
        visit("PropertyValue", self.PropertyValue);
    }
};

} // namespace Vantrel::Engine::Data
