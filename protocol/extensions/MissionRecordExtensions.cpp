/*
 * Folds one mission record into another in two phases: it first tests whether the two are
 * comparable, then writes the combined value. The early returns and the throws all lie before the
 * switch that writes, so a mismatch or a short value list leaves the target as it was.
 */
#include "protocol/extensions/MissionRecordExtensions.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace Vantrel::Engine::Grpc::Extensions
{

namespace
{

// Two's-complement addition that wraps instead of overflowing.
int32_t WrappingAdd(int32_t a, int32_t b)
{
    // Signed overflow is undefined, so the sum is taken unsigned: 2147483647 + 1 comes out as
    // -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

} // namespace

void MissionRecordExtensions::MergeRecord(::commons::MissionRecord& record,
                                          const ::commons::MissionRecord& other)
{
    if (other.mergetype() != record.mergetype() || other.measuretype() != record.measuretype())
    {
        return;
    }
    const auto& otherKeys = other.propertykeys();
    // Properties are matched by key, not by position: keys {2, 5} with values {1, 7} match keys
    // {5, 2} with values {7, 1}, since key 2 is found at j = 1, where the value is 1 as well. A
    // record without keys passes untested.
    for (int i = 0; i < record.propertykeys_size(); ++i)
    {
        const int key = record.propertykeys(i);
        const auto found = std::find(otherKeys.begin(), otherKeys.end(), key);
        if (found == otherKeys.end())
        {
            return;
        }
        const int j = static_cast<int>(found - otherKeys.begin());
        if (j >= other.propertyvalues_size())
        {
            throw std::out_of_range("MissionRecord: the other record has no value for a property key");
        }
        if (i >= record.propertyvalues_size())
        {
            throw std::out_of_range("MissionRecord: the record has no value for a property key");
        }
        if (other.propertyvalues(j) != record.propertyvalues(i))
        {
            return;
        }
    }
    switch (record.mergetype())
    {
    case ::commons::Mission_Merge_Type_Min:
        record.set_measurevalue(std::min(record.measurevalue(), other.measurevalue()));
        break;
    case ::commons::Mission_Merge_Type_Max:
        record.set_measurevalue(std::max(record.measurevalue(), other.measurevalue()));
        break;
    case ::commons::Mission_Merge_Type_Total:
        record.set_measurevalue(WrappingAdd(record.measurevalue(), other.measurevalue()));
        break;
    default:
        break;
    }
}

} // namespace Vantrel::Engine::Grpc::Extensions
