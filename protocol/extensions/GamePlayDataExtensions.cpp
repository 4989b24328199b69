/*
 * Answers a statistics query by folding play records into a temporary MissionRecord. The reference
 * overload finds the mission type in `keys`, takes the entry of `values` at the same position and
 * lets MissionRecordExtensions::MergeRecord both filter and combine its records; the pointer
 * overload rejects null and then delegates.
 */
#include "protocol/extensions/GamePlayDataExtensions.h"

#include "protocol/extensions/MissionRecordExtensions.h"

#include <algorithm>
#include <stdexcept>

namespace Vantrel::Engine::Grpc::Extensions
{

int32_t GamePlayDataExtensions::GetValue(const ::commons::GamePlayData& gamePlayData,
                                         ::commons::Mission_Type missionType,
                                         ::commons::Mission_Merge_Type mergeType,
                                         ::commons::Mission_Measure_Type measureType,
                                         const std::vector<Property>& properties)
{
    const auto& keys = gamePlayData.keys();
    const auto found = std::find(keys.begin(), keys.end(), static_cast<int>(missionType));
    if (found == keys.end())
    {
        return 0;
    }
    const int position = static_cast<int>(found - keys.begin());
    // The two lists are parallel but separate fields, so an index found in `keys` has to be
    // checked before it is used on `values`.
    if (position >= gamePlayData.values_size())
    {
        throw std::out_of_range("GamePlayData: no records at the position of the mission type");
    }

    ::commons::MissionRecord query;
    // The query is filter and accumulator in one. Its value is not set here and so starts at the
    // default 0: Total over 3 and 4 gives 7, while Min over 5 and 8 stays 0.
    query.set_mergetype(mergeType);
    query.set_measuretype(measureType);
    for (const auto& [key, value] : properties)
    {
        // Key and value are added together, so the query's own lists pair up.
        query.add_propertykeys(key);
        query.add_propertyvalues(value);
    }
    for (const auto& record : gamePlayData.values(position).records())
    {
        MissionRecordExtensions::MergeRecord(query, record);
    }
    return query.measurevalue();
}

int32_t GamePlayDataExtensions::GetValue(const ::commons::GamePlayData* gamePlayData,
                                         ::commons::Mission_Type missionType,
                                         ::commons::Mission_Merge_Type mergeType,
                                         ::commons::Mission_Measure_Type measureType,
                                         const std::vector<Property>& properties)
{
    if (gamePlayData == nullptr)
    {
        throw std::invalid_argument("gamePlayData");
    }
    return GetValue(*gamePlayData, missionType, mergeType, measureType, properties);
}

} // namespace Vantrel::Engine::Grpc::Extensions
