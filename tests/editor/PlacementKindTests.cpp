/*
 * Checks the rules that differ by placement kind: whether a record survives SetData and GetData,
 * and how footprints, rotation angles and spawn markers are derived. The round trip walks the
 * AnyLevelSave variant at compile time and uses the field list in KindTraits to change values, so
 * a kind added to the variant is exercised without being named here. The other tests build
 * placements from a kind template and a record, then compare them with worked values.
 */
#include "data/tables/EnumTraits.h"
#include "editor/kinds/InteractionKindTemplates.h"
#include "editor/kinds/InteractionLevelPlacement.h"
#include "editor/kinds/KindTraits.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace
{

using namespace Vantrel::Engine::UserLevelEditor;
using Vantrel::Platform::Vector2Int;

// Every value of the record moved off its default, the same way each time.
template <class T> void MoveOffDefault(T& value)
{
    // The branches are chosen at compile time because most of the assignments would not compile
    // for the other types. bool has to come before the integral branch, as it counts as integral
    // too: adding 7 to true leaves it true, so such a field would not change.
    if constexpr (std::is_same_v<T, bool>)
    {
        value = !value;
    }
    else if constexpr (std::is_enum_v<T>)
    {
        value = static_cast<T>(1);
    }
    else if constexpr (std::is_integral_v<T>)
    {
        value += 7;
    }
    else if constexpr (std::is_floating_point_v<T>)
    {
        value += 1.25f;
    }
    else if constexpr (std::is_same_v<T, Vector2Int>)
    {
        value = {3, -2};
    }
    else if constexpr (std::is_same_v<T, std::vector<Vector2Int>>)
    {
        value = {{1, 2}, {3, 4}, {-5, 0}};
    }
    else
    {
        // A field type not handled above must be assignable from four cells, or the template does
        // not compile.
        value = {Vector2Int{0, 0}, Vector2Int{1, 0}, Vector2Int{1, 1}, Vector2Int{-2, 0}};
    }
}

template <class Record> Record EditedRecord()
{
    Record record;
    record.Grid = {4, 5};
    // field.Editor is a pointer to member, and the fold calls MoveOffDefault once for each entry
    // of the kind's field list. Grid has to be set separately and stay out of that list: otherwise
    // it would become (3, -2) and the later check for (4, 5) would fail.
    std::apply([&](const auto&... field) { (MoveOffDefault(record.*(field.Editor)), ...); },
               KindTraits<Record>::Fields);
    return record;
}

template <std::size_t I = 0> void CheckEveryKindRoundTrips(int& kinds)
{
    if constexpr (I < std::variant_size_v<AnyLevelSave>)
    {
        using Record = std::variant_alternative_t<I, AnyLevelSave>;
        const Record record = EditedRecord<Record>();
        const auto kindTemplate = InteractionKindTemplates::TemplateOf(Record::Kind);
        ASSERT_TRUE(kindTemplate.has_value()) << Vantrel::Engine::Data::EnumToString(Record::Kind);
        // Starts from a default record, so the edited values read back below can only have come
        // through SetData.
        InteractionLevelPlacement placement(*kindTemplate, Record{});
        placement.SetData(record);
        const AnyLevelSave back = placement.GetData();
        ASSERT_TRUE(std::holds_alternative<Record>(back));
        EXPECT_EQ(std::get<Record>(back), record) << Vantrel::Engine::Data::EnumToString(Record::Kind);
        EXPECT_EQ(placement.Grid(), Vector2Int(4, 5));
        // A record of another kind is refused and changes nothing.
        using Other = std::variant_alternative_t<(I + 1) % std::variant_size_v<AnyLevelSave>, AnyLevelSave>;
        // Other is the next alternative, and the modulo takes the last index, 28, back to 0. The
        // record read afterwards must still be the edited one, so a refusal may not leave a
        // half-applied change.
        EXPECT_THROW(placement.SetData(Other{}), std::invalid_argument);
        EXPECT_EQ(std::get<Record>(placement.GetData()), record);
        ++kinds;
        CheckEveryKindRoundTrips<I + 1>(kinds);
    }
}

TEST(EditorPlacementKinds, GetDataGivesBackTheRecordSetDataTookForEveryKind)
{
    int kinds = 0;
    CheckEveryKindRoundTrips(kinds);
    EXPECT_EQ(kinds, 29);
    int placeable = 0;
    // Counts by casting plain integers, which relies on the enum's values running without gaps
    // from 0 up to MAX.
    for (int type = 0; type < static_cast<int>(InteractionType::MAX); ++type)
    {
        placeable += InteractionKindTemplates::IsPlaceable(static_cast<InteractionType>(type)) ? 1 : 0;
    }
    // The same number as the variant's alternatives above; a kind added to one side has to be
    // added to the other, and both numbers raised.
    EXPECT_EQ(placeable, 29);
    for (InteractionType none : {InteractionType::TimingDropBlock, InteractionType::BoostArea,
                                 InteractionType::WirePoint, InteractionType::Button})
    {
        EXPECT_FALSE(InteractionKindTemplates::IsPlaceable(none));
    }
}

TEST(EditorPlacementKinds, NewRecordsCarryTheEditorsDefaultsAndShootersKeepASkillLevel)
{
    EXPECT_EQ(WindmillLevelSave{}.Width, 7);
    EXPECT_EQ(JumpSpringLevelSave{}.Length, 3);
    EXPECT_EQ(LaserLevelSave{}.LaserLength, 5.0f);
    EXPECT_EQ(MovingPlatformLevelSave{}.Duration, 2.0f);
    EXPECT_EQ(ProjectileShooterLevelSave{}.ProjectileID, 1);
    EXPECT_EQ(BotTriggerLevelSave{}.GetTagName(), "BotTriggerLeft");

    ProjectileShooterLevelSave shooter;
    shooter.SkillLevel = 0;
    InteractionLevelPlacement placement(
        *InteractionKindTemplates::TemplateOf(InteractionType::ProjectileShooter), shooter);
    // A skill level below 1 comes back as 1. The 0 goes in through the constructor and the -4
    // below through SetData, so both ways in have to apply the rule.
    EXPECT_EQ(std::get<ProjectileShooterLevelSave>(placement.GetData()).SkillLevel, 1);
    shooter.SkillLevel = -4;
    placement.SetData(shooter);
    EXPECT_EQ(std::get<ProjectileShooterLevelSave>(placement.GetData()).SkillLevel, 1);
}

TEST(EditorPlacementKinds, FootprintsFollowTheKindsRule)
{
    ConveyorBeltLevelSave belt;
    belt.Length = 5;
    belt.Grid = {10, 4};
    const InteractionLevelPlacement beltPlacement(
        *InteractionKindTemplates::TemplateOf(InteractionType::ConveyorBelt), belt);
    // The belt is centred on its cell: half of 5 rounds down to 2, so it starts at 10 - 2 = 8 and
    // its five cells end at 12.
    EXPECT_EQ(beltPlacement.GetStartPoint({10, 4}), Vector2Int(8, 4));
    EXPECT_EQ(beltPlacement.GetSize(), Vector2Int(5, 1));
    TriggerAreaLevelSave area;
    area.Width = 3;
    area.Height = 2;
    // Unlike the belt, the area grows from its cell instead of around it: a width of 3 and a
    // height of 2 reach as far as (2, 1).
    const InteractionLevelPlacement areaPlacement(
        *InteractionKindTemplates::TemplateOf(InteractionType::TriggerArea), area);
    GoalAreaLevelSave goal;
    // A negative cell, so the footprint is also checked left of and below the origin; it covers x
    // from -3 to -2.
    goal.Grid = {-3, -3};
    const InteractionLevelPlacement goalPlacement(
        *InteractionKindTemplates::TemplateOf(InteractionType::GoalArea), goal);
    JumpSpringLevelSave spring;
    spring.Length = 4; // an even length covers one cell less than its size
    const InteractionLevelPlacement springPlacement(
        *InteractionKindTemplates::TemplateOf(InteractionType::JumpSpring), spring);
    struct Case
    {
        const char* Name;
        // A reference to one of the locals above, which outlive the table, so the rows share
        // placements without copying them.
        const InteractionLevelPlacement& Placement;
        Vector2Int Cell;
        bool Covered;
    };
    const Case cells[] = {
        {"belt left end", beltPlacement, {8, 4}, true},
        {"belt right end", beltPlacement, {12, 4}, true},
        {"past the belt", beltPlacement, {13, 4}, false},
        {"above the belt", beltPlacement, {10, 5}, false},
        {"area corner", areaPlacement, {2, 1}, true},
        {"past the area", areaPlacement, {3, 0}, false},
        {"above the area", areaPlacement, {0, 2}, false},
        {"goal far corner", goalPlacement, {-2, -2}, true},
        {"past the goal", goalPlacement, {-1, -3}, false},
        {"spring left", springPlacement, {-1, 0}, true},
        {"spring right", springPlacement, {1, 0}, true},
        {"spring fourth cell", springPlacement, {2, 0}, false},
    };
    for (const auto& c : cells)
    {
        EXPECT_EQ(c.Placement.HasGridOnPlacement(c.Cell), c.Covered) << c.Name;
    }
    // The size stays 4 although the spring covers the three cells from -1 to 1. For even lengths
    // the size cannot stand in for a coverage test.
    EXPECT_EQ(springPlacement.GetSize(), Vector2Int(4, 1));
    // The arguments are the area's lowest cell and its size. This one spans x 13 to 14 and misses
    // the belt's 8 to 12, while the next includes (12, 4) and hits it. Sharing a single cell is
    // enough, as the 5 by 5 area touching just the corner (2, 1) shows.
    EXPECT_FALSE(beltPlacement.HasAreaOnPlacement({13, 4}, {2, 1}));
    EXPECT_TRUE(beltPlacement.HasAreaOnPlacement({12, 3}, {1, 2}));
    EXPECT_TRUE(areaPlacement.HasAreaOnPlacement({2, 1}, {5, 5}));
    EXPECT_FALSE(areaPlacement.HasAreaOnPlacement({3, 0}, {1, 1}));
}

TEST(EditorPlacementKinds, RotateStepsByTheAngleRule)
{
    struct Case
    {
        InteractionAngleType Type;
        float From;
        float To;
    };
    // The 45 and 90 degree rules step downwards and wrap below zero, so 0 becomes 315 or 270.
    // Vertical swaps 90 and 270, Horizontal swaps 0 and 180, and Orientation goes from 45 to 0 and
    // from 0 to 90. NONE does not turn, but it still brings a negative angle into range: -30
    // becomes 330.
    const Case cases[] = {
        {InteractionAngleType::Degree45, 0, 315},   {InteractionAngleType::Degree45, 315, 270},
        {InteractionAngleType::Vertical, 270, 90},  {InteractionAngleType::Vertical, 90, 270},
        {InteractionAngleType::Orientation, 45, 0}, {InteractionAngleType::Orientation, 0, 90},
        {InteractionAngleType::Horizontal, 0, 180}, {InteractionAngleType::Horizontal, 180, 0},
        {InteractionAngleType::Degree90, 0, 270},   {InteractionAngleType::Degree90, 90, 0},
        {InteractionAngleType::NONE, -30, 330},     {InteractionAngleType::NONE, 40, 40},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(InteractionLevelPlacement::GetNextAngleByAngleType(c.Type, c.From), c.To)
            << static_cast<int>(c.Type) << " from " << c.From;
    }
}

TEST(EditorPlacementKinds, SpawnPointsShowOneMarkerPerDistinctSubPointAndChooseTheirFootprint)
{
    // A copy of the template, so the count and sizes set below are the test's own and its
    // expectations do not hang on the table's values.
    auto kindTemplate = *InteractionKindTemplates::TemplateOf(InteractionType::SpawnPoint);
    kindTemplate.SpawnPointCheckCount = 1;
    kindTemplate.SpawnGridSingleSize = {1, 1};
    kindTemplate.SpawnGridMultiSize = {3, 3};
    InteractionLevelPlacement spawn(kindTemplate, SpawnPointLevelSave{});
    EXPECT_EQ(spawn.SpawnPointVisualCount(), 1);
    EXPECT_EQ(spawn.SpawnGridSize(), Vector2Int(1, 1));
    spawn.SetSubPoints({{{0, 0}, {1, 0}, {2, 0}, {3, 0}}});
    EXPECT_EQ(spawn.SpawnPointVisualCount(), 4);
    EXPECT_EQ(spawn.SpawnGridSize(), Vector2Int(3, 3));
    spawn.SetSubPoints({{{0, 0}, {1, 0}, {0, 0}, {1, 0}}});
    // Four sub points but two distinct cells, (0, 0) and (1, 0), so the repeats add no markers.
    EXPECT_EQ(spawn.SpawnPointVisualCount(), 2);
    // An offset of 3 covers the cell and one on each side, an offset of 2 the cell and the one before it.
    EXPECT_TRUE(spawn.HasGridOnSpawnPlacement({-1, 1}, {3, 3}));
    // An offset of 3 spans -1 to 1, which leaves 2 outside; an offset of 2 spans -1 to 0, which
    // leaves 1 outside.
    EXPECT_FALSE(spawn.HasGridOnSpawnPlacement({2, 0}, {3, 3}));
    EXPECT_TRUE(spawn.HasGridOnSpawnPlacement({-1, -1}, {2, 2}));
    EXPECT_FALSE(spawn.HasGridOnSpawnPlacement({1, 0}, {2, 2}));
}

} // namespace
