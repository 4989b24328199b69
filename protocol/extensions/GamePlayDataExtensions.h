#pragma once

#include "definition/common.pb.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vantrel::Engine::Grpc::Extensions
{

// Statistics out of a player's play record.
class GamePlayDataExtensions
{
public:
    using Property = std::pair<::commons::Mission_Property_Type, int32_t>;

    // Combines the records of `missionType` (at its first position in `keys`) that have the given merge and
    // measure types and carry every given property with its value. The fold starts at 0: Total gives the sum
    // of the matching values, Max the largest of 0 and them, Min the smallest of 0 and them. 0 when the
    // mission type is absent or no record matches.
    // Throws std::out_of_range when `values` has no entry at the position found, and whatever the record
    // merge throws for a record whose property lists do not pair up.
    static int32_t GetValue(const ::commons::GamePlayData& gamePlayData, ::commons::Mission_Type missionType,
                            ::commons::Mission_Merge_Type mergeType,
                            ::commons::Mission_Measure_Type measureType,
                            const std::vector<Property>& properties = {});

    // As above for a play record that may be absent: throws std::invalid_argument naming "gamePlayData" when
    // it is.
    static int32_t GetValue(const ::commons::GamePlayData* gamePlayData, ::commons::Mission_Type missionType,
                            ::commons::Mission_Merge_Type mergeType,
                            ::commons::Mission_Measure_Type measureType,
                            const std::vector<Property>& properties = {});
};

} // namespace Vantrel::Engine::Grpc::Extensions
