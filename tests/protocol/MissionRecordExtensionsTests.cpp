// The hand-written operations on mission records, play records, player entries and map fields.
#include "definition/common.pb.h"
#include "protocol/MapFieldExtensions.h"
#include "protocol/extensions/GamePlayDataExtensions.h"
#include "protocol/extensions/MissionRecordExtensions.h"
#include "protocol/extensions/PlayerEntryExtensions.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

namespace Vantrel::Tests
{
namespace
{

using Engine::Grpc::Extensions::GamePlayDataExtensions;
using Engine::Grpc::Extensions::MissionRecordExtensions;
using Engine::Grpc::Extensions::PlayerEntryExtensions;

constexpr auto None = commons::Mission_Merge_Type_None;
constexpr auto Min = commons::Mission_Merge_Type_Min;
constexpr auto Max = commons::Mission_Merge_Type_Max;
constexpr auto Total = commons::Mission_Merge_Type_Total;
constexpr auto Count = commons::Mission_Measure_Type_Count;
constexpr auto Time = commons::Mission_Measure_Type_Time;
constexpr auto Hero = commons::Mission_Property_Type_Hero;
constexpr auto Rank = commons::Mission_Property_Type_Rank;
constexpr auto Mode = commons::Mission_Property_Type_GameMode;

commons::MissionRecord Record(commons::Mission_Merge_Type merge, commons::Mission_Measure_Type measure,
                              int32_t value,
                              std::vector<std::pair<commons::Mission_Property_Type, int32_t>> properties = {})
{
    commons::MissionRecord record;
    record.set_mergetype(merge);
    record.set_measuretype(measure);
    record.set_measurevalue(value);
    for (const auto& [key, propertyValue] : properties)
    {
        record.add_propertykeys(key);
        record.add_propertyvalues(propertyValue);
    }
    return record;
}

// A play record with one mission type and its records.
commons::GamePlayData Play(commons::Mission_Type type, const std::vector<commons::MissionRecord>& records)
{
    commons::GamePlayData data;
    data.add_keys(type);
    auto* values = data.add_values();
    for (const auto& record : records)
    {
        *values->add_records() = record;
    }
    return data;
}

struct ValueCase
{
    const char* name;
    std::vector<commons::MissionRecord> records;
    commons::Mission_Merge_Type merge;
    commons::Mission_Measure_Type measure;
    std::vector<GamePlayDataExtensions::Property> properties;
    int32_t expected;
};

TEST(GamePlayDataGetValue, CombinesTheMatchingRecordsFromZero)
{
    const std::vector<ValueCase> cases{
        {"totals of 3 and 4", {Record(Total, Count, 3), Record(Total, Count, 4)}, Total, Count, {}, 7},
        {"total records asked with Max",
         {Record(Total, Count, 3), Record(Total, Count, 4)},
         Max,
         Count,
         {},
         0},
        {"records of merge None asked with Total", {Record(None, Count, 3)}, Total, Count, {}, 0},
        {"maximum of -2 and -5", {Record(Max, Count, -2), Record(Max, Count, -5)}, Max, Count, {}, 0},
        {"maximum of 2 and 5", {Record(Max, Time, 2), Record(Max, Time, 5)}, Max, Time, {}, 5},
        {"minimum of 3 and 4", {Record(Min, Count, 3), Record(Min, Count, 4)}, Min, Count, {}, 0},
        {"minimum of -3 and 4", {Record(Min, Count, -3), Record(Min, Count, 4)}, Min, Count, {}, -3},
        {"another measure type", {Record(Total, Time, 3)}, Total, Count, {}, 0},
        {"None asked with None", {Record(None, Count, 3)}, None, Count, {}, 0},
        {"hero 7 among other properties",
         {Record(Total, Count, 1, {{Rank, 2}, {Hero, 7}}), Record(Total, Count, 10, {{Hero, 8}}),
          Record(Total, Count, 100), Record(Total, Count, 1000, {{Hero, 7}})},
         Total,
         Count,
         {{Hero, 7}},
         1001},
        {"matchmade matches of a runner",
         {Record(Total, Count, 1, {{Mode, 1}, {Hero, 3}, {Rank, 1}}),
          Record(Total, Count, 1, {{Mode, 2}, {Hero, 3}}), Record(Total, Count, 1, {{Hero, 3}, {Mode, 1}})},
         Total,
         Count,
         {{Hero, 3}, {Mode, 1}},
         2},
        {"a repeated key counts at its first position",
         {Record(Total, Count, 5, {{Hero, 7}, {Hero, 8}})},
         Total,
         Count,
         {{Hero, 8}},
         0},
        {"total wraps on overflow",
         {Record(Total, Count, std::numeric_limits<int32_t>::max()), Record(Total, Count, 1)},
         Total,
         Count,
         {},
         std::numeric_limits<int32_t>::min()},
    };
    for (const auto& c : cases)
    {
        const auto data = Play(commons::Mission_Type_GameWin, c.records);
        EXPECT_EQ(GamePlayDataExtensions::GetValue(data, commons::Mission_Type_GameWin, c.merge, c.measure,
                                                   c.properties),
                  c.expected)
            << c.name;
    }
}

TEST(GamePlayDataGetValue, UsesOnlyTheFirstPositionOfTheMissionTypeAndZeroWhenAbsent)
{
    commons::GamePlayData data;
    data.add_keys(commons::Mission_Type_MatchCount);
    data.add_keys(commons::Mission_Type_GameWin);
    data.add_keys(commons::Mission_Type_MatchCount);
    *data.add_values()->add_records() = Record(Total, Count, 2);
    *data.add_values()->add_records() = Record(Total, Count, 30);
    *data.add_values()->add_records() = Record(Total, Count, 400);

    EXPECT_EQ(GamePlayDataExtensions::GetValue(data, commons::Mission_Type_MatchCount, Total, Count), 2);
    EXPECT_EQ(GamePlayDataExtensions::GetValue(data, commons::Mission_Type_GameWin, Total, Count), 30);
    EXPECT_EQ(GamePlayDataExtensions::GetValue(data, commons::Mission_Type_RoundWin, Total, Count), 0);
    EXPECT_EQ(GamePlayDataExtensions::GetValue(commons::GamePlayData(), commons::Mission_Type_GameWin, Total,
                                               Count),
              0);
}

TEST(GamePlayDataGetValue, FailsForAnAbsentPlayRecordOrMissingRecords)
{
    EXPECT_THROW(GamePlayDataExtensions::GetValue(nullptr, commons::Mission_Type_GameWin, Total, Count),
                 std::invalid_argument);

    commons::GamePlayData shortValues;
    shortValues.add_keys(commons::Mission_Type_RoundWin);
    shortValues.add_keys(commons::Mission_Type_GameWin);
    shortValues.add_values();
    EXPECT_THROW(GamePlayDataExtensions::GetValue(shortValues, commons::Mission_Type_GameWin, Total, Count),
                 std::out_of_range);
    // A type found before the end of the short list still answers.
    EXPECT_EQ(GamePlayDataExtensions::GetValue(&shortValues, commons::Mission_Type_RoundWin, Total, Count),
              0);
}

TEST(MissionRecordMerge, LeavesTheRecordUnchangedUnlessRulesAndPropertiesMatch)
{
    auto record = Record(Total, Count, 1, {{Hero, 7}});
    MissionRecordExtensions::MergeRecord(record, Record(Max, Count, 5, {{Hero, 7}}));
    MissionRecordExtensions::MergeRecord(record, Record(Total, Time, 5, {{Hero, 7}}));
    MissionRecordExtensions::MergeRecord(record, Record(Total, Count, 5, {{Hero, 8}}));
    MissionRecordExtensions::MergeRecord(record, Record(Total, Count, 5));
    EXPECT_EQ(record.measurevalue(), 1);

    MissionRecordExtensions::MergeRecord(record, Record(Total, Count, 5, {{Rank, 1}, {Hero, 7}}));
    EXPECT_EQ(record.measurevalue(), 6);
    // Only the value changes: the record keeps its own properties.
    EXPECT_EQ(record.propertykeys_size(), 1);

    // A merge number the schema does not declare changes nothing.
    auto odd = Record(static_cast<commons::Mission_Merge_Type>(9), Count, 1);
    MissionRecordExtensions::MergeRecord(odd, Record(static_cast<commons::Mission_Merge_Type>(9), Count, 5));
    EXPECT_EQ(odd.measurevalue(), 1);
}

TEST(MissionRecordMerge, PropertyListsThatDoNotPairUpAreOutOfRange)
{
    auto record = Record(Total, Count, 1);
    record.add_propertykeys(Hero); // no value for it
    EXPECT_THROW(MissionRecordExtensions::MergeRecord(record, Record(Total, Count, 5, {{Hero, 7}})),
                 std::out_of_range);
    EXPECT_EQ(record.measurevalue(), 1);

    auto other = Record(Total, Count, 5);
    other.add_propertykeys(Rank);
    other.add_propertykeys(Hero);
    other.add_propertyvalues(1); // nothing at the position of Hero
    auto asked = Record(Total, Count, 1, {{Hero, 7}});
    EXPECT_THROW(MissionRecordExtensions::MergeRecord(asked, other), std::out_of_range);
    EXPECT_EQ(asked.measurevalue(), 1);

    // A record whose missing value belongs to a key the other record lacks just does not match.
    MissionRecordExtensions::MergeRecord(record, Record(Total, Count, 5));
    EXPECT_EQ(record.measurevalue(), 1);
}

TEST(PlayerEntryUid, GetUidIsTheUserIdUnchanged)
{
    commons::PlayerEntry entry;
    EXPECT_EQ(PlayerEntryExtensions::GetUid(entry), "");
    entry.set_userid("user:device");
    EXPECT_EQ(PlayerEntryExtensions::GetUid(&entry), "user:device");
    EXPECT_THROW(PlayerEntryExtensions::GetUid(nullptr), std::invalid_argument);
}

TEST(MapFieldMerge, MergeFromSetsTheOtherEntriesAndKeepsTheRest)
{
    commons::UserState target;
    commons::UserState other;
    auto& map = *target.mutable_claimabletasks();
    map["a"] = 1;
    map["b"] = 2;
    (*other.mutable_claimabletasks())["b"] = 5;
    (*other.mutable_claimabletasks())["c"] = 3;

    Commons::MapFieldExtensions::MergeFrom(map, other.claimabletasks());
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(map.at("a"), 1);
    EXPECT_EQ(map.at("b"), 5);
    EXPECT_EQ(map.at("c"), 3);
    EXPECT_EQ(other.claimabletasks().size(), 2u);

    Commons::MapFieldExtensions::MergeFrom(map, commons::UserState().claimabletasks());
    Commons::MapFieldExtensions::MergeFrom(map, map);
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(map.at("b"), 5);
}

} // namespace
} // namespace Vantrel::Tests
