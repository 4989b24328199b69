// A level that reads but holds what the game cannot build and play is refused before anything is built:
// each number of each record against its range, every float finite, every cell on the map, the level's
// totals, teleports that lead nowhere, and record members the reader does not know.

#include "LevelSamples.h"

#include "level/LevelFileReader.h"
#include "level/LevelLimitCheck.h"
#include "level/LevelLimitError.h"
#include "level/LevelLimits.h"
#include "level/LevelRecordLayout.h"
#include "level/UserLevelFormatError.h"
#include "level/UserLevelSerializer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

namespace fs = std::filesystem;

// Tests which levels are turned away and in what words, through prepared files and through records
// built in memory. HostileLevel finds a file in the folder given by the macro
// VANTREL_HOSTILE_LEVELS, and its tests take the whole path of LevelFileReader, while LimitRefusal
// runs LevelLimitCheck alone and turns its exception into text. ForEachRangedMember walks the
// record layouts at compile time, so the range table is tested without a handwritten list of
// members. The last two tests alter member names in a readable stream, which Read refuses and
// DeserializeLevel reports as a warning.
fs::path HostileLevel(const std::string& name)
{
    return fs::path(VANTREL_HOSTILE_LEVELS) / (name + ".km");
}

// The message of the refusal of a level, or "" when it is taken.
std::string LimitRefusal(const UserLevelData& level)
{
    try
    {
        // Only LevelLimitError counts as a refusal; another exception leaves this function and
        // fails the calling test.
        LevelLimitCheck::Check(level);
        return "";
    }
    catch (const LevelLimitError& error)
    {
        return error.what();
    }
}

TEST(HostileLevelFiles, AreRefusedAtReadNamingTheRecordTheMemberAndTheValue)
{
    // The whole message is compared, limits included, so changing a limit or the wording means
    // changing these rows too. Totals can span several kinds of record: the death-blocks-100000
    // file is refused for 100003 level objects, not for its death blocks alone. In teleport-circle
    // the second connection, index 1, is the one blamed, since the clash only exists once the
    // first has been counted.
    const struct
    {
        const char* fixture;
        std::string refusal;
    } cases[] = {
        {"belt-length", "ConveyorBeltSaves[0] (UserConveyorBeltSave): Length is 100000000, outside 0 to 63"},
        {"oneway-length",
         "OneWayPlatformSaves[0] (UserOneWayPlatformSave): Length is 2147483647, outside 0 to 63"},
        {"windmill-width", "WindmillSaves[0] (UserWindmillSave): Width is 2147483647, outside 0 to 63"},
        {"spring-length", "JumpSpringSaves[0] (UserJumpSpringSave): Length is -2147483648, outside 0 to 63"},
        {"moving-platform-length",
         "MovingPlatformSaves[0] (UserMovingPlatformSave): Length is 2147483647, outside 0 to 63"},
        {"shooter-duration-nan",
         "ProjectileShooterSaves[0] (UserProjectileShooterSave): Duration is NaN, not a finite number"},
        {"shooter-duration-infinite",
         "ProjectileShooterSaves[0] (UserProjectileShooterSave): Duration is Infinity, not a finite number"},
        {"shooter-angle-nan",
         "ProjectileShooterSaves[0] (UserProjectileShooterSave): Angle is NaN, not a finite number"},
        {"shooter-angle-infinite",
         "ProjectileShooterSaves[0] (UserProjectileShooterSave): Angle is -Infinity, not a finite number"},
        {"rail-overflow",
         "InteractionRailSaves[0] (UserInteractionRailSave): TargetGrid: the cell (2147483647, "
         "2147483647) is outside -4096 to 4096"},
        {"trigger-area-overflow",
         "TriggerAreaSaves[0] (UserTriggerAreaSave): Width is -2147483648, outside 0 to 63"},
        {"shooters-2000", "the level holds 2000 projectile shooters, more than the 100 a level may hold"},
        {"tiles-200000", "the level holds 200000 tiles, more than the 20000 a level may hold"},
        {"checkpoints-50000", "the level holds 50000 checkpoints, more than the 200 a level may hold"},
        {"death-blocks-100000", "the level holds 100003 level objects, more than the 2000 a level may hold"},
        {"bot-triggers-30000", "the level holds 30000 triggers (bot triggers, trigger areas and tutorial "
                               "triggers), more than the 500 a level may hold"},
        {"teleport-to-itself", "TeleportAreaConnections[0] (TeleportAreaConnection): StartGrid and EndGrid "
                               "are the same cell (10, 1)"},
        {"teleport-circle",
         "TeleportAreaConnections[1] (TeleportAreaConnection): the teleport area at (30, 1) is "
         "already an exit of another connection"},
    };
    for (const auto& c : cases)
    {
        std::vector<std::string> warnings;
        try
        {
            (void)LevelFileReader::Read(HostileLevel(c.fixture), warnings);
            ADD_FAILURE() << c.fixture << " was read";
        }
        catch (const LevelLimitError& error)
        {
            // An error of another type is not caught here, so a file that fails as a damaged
            // stream instead of at the limits fails the test.
            EXPECT_EQ(std::string(error.what()), c.refusal) << c.fixture;
        }
        // gtest evaluates the streamed text only when the expectation fails, so front() is not
        // called on an empty vector.
        EXPECT_TRUE(warnings.empty()) << c.fixture << ": " << warnings.front();
    }
}

TEST(HostileLevelFiles, TheirBaseRaceAPlainTeleportPairAndARaceAtTheBudgetRead)
{
    // These are the counterpart of the refusals: if the base race itself were refused, the
    // refusals of the other files would say little about the one thing each is named for.
    for (const char* fixture : {"base", "teleport-pair", "at-budget"})
    {
        std::vector<std::string> warnings;
        const auto level = LevelFileReader::Read(HostileLevel(fixture), warnings);
        ASSERT_TRUE(level.has_value()) << fixture;
        EXPECT_TRUE(warnings.empty()) << fixture;
        EXPECT_EQ(level->SpawnPointSaves->size(), 1u) << fixture;
    }
    std::vector<std::string> warnings;
    // This file sits exactly on the limits and still reads, which shows that they are inclusive:
    // 20000 tiles pass, and only more than 20000 are refused. A change to one of these limits
    // needs a new fixture file.
    const auto atBudget = LevelFileReader::Read(HostileLevel("at-budget"), warnings);
    ASSERT_TRUE(atBudget.has_value());
    std::size_t tiles = 0;
    // Tiles are stored per chunk but limited per level, so they have to be added up over the
    // chunks.
    for (const ChunkSave& chunk : *atBudget->ChunkSaves)
    {
        tiles += chunk.TileSaves->size();
    }
    EXPECT_EQ(tiles, LevelLimits::MaxTiles);
    EXPECT_EQ(atBudget->ProjectileShooterSaves->size(), LevelLimits::MaxShooters);
    EXPECT_EQ(atBudget->CheckPointSaves->size(), LevelLimits::MaxCheckPoints);
    // The three trigger lists share one limit of 500, so only their sum can be compared with it.
    EXPECT_EQ(atBudget->BotTriggerSaves->size() + atBudget->TriggerAreaSaves->size() +
                  atBudget->TutorialTriggerSaves->size(),
              LevelLimits::MaxTriggers);
}

// Tells the level's lists of records from its other members. A list of Grid is left out because it
// holds bare cells, which are checked against the map and not against a member range. Element
// exists only in the true case, so it may be used only behind a test of value.
template <class T> struct IsRecordList : std::false_type
{
};
template <class T> struct IsRecordList<SaveList<T>> : std::bool_constant<!std::is_same_v<T, Grid>>
{
    using Element = T;
};

// Chooses by type alone, which keeps the numeric casts from being compiled for strings, lists and
// cells. Whether such a number really has a range is decided later by LevelLimits::RangeOf.
template <class R, class M>
constexpr bool kRangedNumber = std::is_same_v<M, float> || std::is_same_v<M, std::int32_t>;

// Sets every number member of a range to its least value.
template <class R> void AtLeastValues(R& record)
{
    // A range need not include a new record's default value. Without this step, a member left at
    // such a default could be refused first and hide the result for the member under test.
    std::apply(
        [&](const auto&... field)
        {
            (
                [&](const auto& member)
                {
                    using M = std::remove_cvref_t<decltype(record.*(member.Member))>;
                    if constexpr (kRangedNumber<R, M>)
                    {
                        // A number without an entry in the table gives a null range and keeps its
                        // default.
                        if (const LevelFieldRange* range =
                                LevelLimits::RangeOf(LevelRecordLayout<R>::Class, member.Name))
                        {
                            // The table holds its bounds as double for both kinds of number, so
                            // the value is cast back to the member's own type.
                            record.*(member.Member) = static_cast<M>(range->Min);
                        }
                    }
                }(field),
                ...);
        },
        LevelRecordLayout<R>::Fields);
}

// Runs check(level, where, field name, range, set, is float) for every number member of a range of the
// records of the level's own lists, on a level holding one record of the kind, its other ranged members at
// their least; set(value) writes the member of that record.
template <class Check> void ForEachRangedMember(const Check& check)
{
    // Called once for each member of UserLevelData by the fold at the end. The member's type is
    // read from an unevaluated expression, so no level is built for it.
    const auto ofList = [&](const auto& listField)
    {
        using L = std::remove_cvref_t<decltype(UserLevelData{}.*(listField.Member))>;
        // Must be if constexpr: for a member that is no record list there is no Element, and the
        // body would not compile.
        if constexpr (IsRecordList<L>::value)
        {
            using R = typename IsRecordList<L>::Element;
            // Runs for each member of the record type R and calls check at most once, with a level
            // made for that member alone.
            const auto ofMember = [&](const auto& member)
            {
                using M = std::remove_cvref_t<decltype(R{}.*(member.Member))>;
                if constexpr (kRangedNumber<R, M>)
                {
                    const LevelFieldRange* range =
                        LevelLimits::RangeOf(LevelRecordLayout<R>::Class, member.Name);
                    if (range == nullptr)
                    {
                        return;
                    }
                    // A new level for every member keeps values set for one member from leaking
                    // into the next. The code relies on a default-constructed level already having
                    // its lists, since it adds a record without creating the list.
                    UserLevelData level;
                    // The setter handed to check keeps this reference, so check must not add to or
                    // clear this list, which could move the record, nor keep the setter after it
                    // returns.
                    R& record = (level.*(listField.Member))->emplace_back();
                    AtLeastValues(record);
                    // The second argument repeats the form in which a refusal names a record, such
                    // as "WindmillSaves[0] (UserWindmillSave)". The index is 0 because the list
                    // holds just this one record.
                    check(
                        level,
                        std::string(listField.Name) + "[0] (" + std::string(LevelRecordLayout<R>::Class) +
                            ")",
                        std::string(member.Name), *range,
                        [&record, &member](double value) { record.*(member.Member) = static_cast<M>(value); },
                        std::is_same_v<M, float>);
                }
            };
            std::apply([&](const auto&... field) { (ofMember(field), ...); }, LevelRecordLayout<R>::Fields);
        }
    };
    std::apply([&](const auto&... list) { (ofList(list), ...); }, LevelRecordLayout<UserLevelData>::Fields);
}

// Takes the bounds from the same table the check is expected to follow, so a new range is covered
// without editing this test. For a whole number ranged 0 to 63, the values 0 and 63 must pass, and
// -1 and 64 must be refused.
TEST(LevelLimitCheck, EveryRangedMemberTakesItsBoundsAndIsRefusedJustBeyondThem)
{
    int members = 0;
    ForEachRangedMember(
        [&](UserLevelData& level, const std::string& where, const std::string& field,
            const LevelFieldRange& range, const auto& set, bool isFloat)
        {
            ++members;
            // A whole number needs a full step, because 63.5 would be cut back to 63 and pass. A
            // range of int32 members must leave room for that step, as the setter's cast is
            // undefined beyond the type.
            const double step = isFloat ? 0.5 : 1.0;
            for (const double inside : {range.Min, range.Max})
            {
                set(inside);
                EXPECT_EQ(LimitRefusal(level), "") << where << " " << field << " " << inside;
            }
            for (const double outside : {range.Min - step, range.Max + step})
            {
                set(outside);
                const std::string refusal = LimitRefusal(level);
                EXPECT_TRUE(refusal.starts_with(where + ": " + field + " is ")) << refusal;
                EXPECT_NE(refusal.find(", outside "), std::string::npos) << refusal;
            }
            // NaN compares false with both bounds, so a plain test for below or above would let it
            // through; it needs its own test and has its own message.
            if (isFloat)
            {
                set(std::numeric_limits<double>::quiet_NaN());
                EXPECT_EQ(LimitRefusal(level), where + ": " + field + " is NaN, not a finite number");
            }
        });
    // Counting catches a table entry whose record or member name matches no layout: the walk would
    // skip it silently and its range would go untested. Tile ranges are left out because tiles sit
    // inside chunks, which the walk does not enter.
    const auto inLevelLists =
        std::count_if(LevelLimits::Ranges.begin(), LevelLimits::Ranges.end(),
                      [](const LevelFieldRange& range) { return range.Record != "TileSave"; });
    EXPECT_EQ(members, static_cast<int>(inLevelLists))
        << "every range of the table but the tile's (a chunk's) is a member of a record the level lists";
}

// Each row damages one cell in an otherwise accepted level and expects the message to name the
// record that holds it. Cells inside lists are named by the list member, without their position in
// it.
TEST(LevelLimitCheck, RefusesCellsOffTheMapInEveryCellMemberKind)
{
    // One past the last valid coordinate, 4097 with the limit of 4096. Tiles and connections use
    // it on different sides and axes, so both signs are tried.
    constexpr std::int32_t kOff = LevelLimits::MaxCell + 1;
    const struct
    {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers. They index with
        // [0] or at(0), so the full level needs at least one entry in each list they touch.
        void (*damage)(UserLevelData&);
        std::string refusal;
    } cases[] = {
        {"a tile", [](UserLevelData& l) { (*l.ChunkSaves)[0].TileSaves->at(0).Grid = Grid(0, -kOff); },
         "ChunkSaves[0].TileSaves[0] (TileSave): Grid: the cell (0, -4097) is outside -4096 to 4096"},
        {"a chunk",
         [](UserLevelData& l) { (*l.ChunkSaves)[0].ChunkGrid = Grid(LevelLimits::MaxChunk + 1, 0); },
         "ChunkSaves[0] (ChunkSave): ChunkGrid: the cell (206, 0) is outside -205 to 205"},
        {"a spawn sub-point",
         [](UserLevelData& l) { (*l.SpawnPointSaves)[0].SubPoints->at(0) = Grid(kOff, 0); },
         "SpawnPointSaves[0] (UserSpawnPointSave): SubPoints: the cell (4097, 0) is outside -4096 to 4096"},
        {"a platform's path",
         [](UserLevelData& l) { (*l.MovingPlatformSaves)[0].PathInfos->push_back(Grid(INT32_MIN, 0)); },
         "MovingPlatformSaves[0] (UserMovingPlatformSave): PathInfos: the cell (-2147483648, 0) is outside "
         "-4096 "
         "to 4096"},
        {"a long path",
         [](UserLevelData& l)
         { (*l.MovingPlatformSaves)[0].PathInfos->assign(LevelLimits::MaxPathCells + 1, {}); },
         "MovingPlatformSaves[0] (UserMovingPlatformSave): PathInfos holds 65 cells, more than 64"},
        {"a connection", [](UserLevelData& l) { (*l.RailConnections)[0].Grid = Grid(0, kOff); },
         "RailConnections[0] (RailConnection): Grid: the cell (0, 4097) is outside -4096 to 4096"},
    };
    // Asserted first, because if the undamaged level were refused, the messages below could come
    // from something other than the damage.
    ASSERT_EQ(LimitRefusal(Testing::FullLevel()), "");
    for (const auto& c : cases)
    {
        // A new level for each row, as the damage stays in the object it was done to.
        UserLevelData level = Testing::FullLevel();
        c.damage(level);
        EXPECT_EQ(LimitRefusal(level), c.refusal) << c.name;
    }
}

// The positions of the bytes of every record member's name written in a stream: a length byte, then the name.
std::set<std::size_t> MemberNameBytes(const std::vector<std::uint8_t>& bytes)
{
    // Names are gathered from the layouts of the seven record types listed below. A record type
    // whose names should also be tried has to be added to that tuple.
    std::vector<std::string> names;
    const auto collect = [&](const auto& fields)
    { std::apply([&](const auto&... field) { (names.emplace_back(field.Name), ...); }, fields); };
    // The records are taken by value so that decltype gives the plain type; a reference type would
    // not select a LevelRecordLayout specialization. Their contents are not used.
    std::apply([&](auto... records) { (collect(LevelRecordLayout<decltype(records)>::Fields), ...); },
               std::tuple<Grid, TileSave, ChunkSave, UserSpawnPointSave, UserCheckPointSave, UserGoalAreaSave,
                          UserLevelData>{});
    // A set, so that a name shared by two record types yields each byte once and is not tested
    // twice.
    std::set<std::size_t> positions;
    for (const std::string& name : names)
    {
        if (name.size() < 4)
        {
            continue; // a length byte and one to three letters also stand for object ids and values
        }
        // Searching with the length byte in front avoids matches in the middle of a longer name:
        // TileSaves is looked for as a byte 9 followed by its nine letters.
        std::string written(1, static_cast<char>(name.size()));
        written += name;
        const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        for (std::size_t at = all.find(written); at != std::string_view::npos; at = all.find(written, at + 1))
        {
            // Starts at 1 to leave out the length byte itself; changing that would shift the rest
            // of the stream instead of misspelling a name.
            for (std::size_t i = 1; i <= name.size(); ++i)
            {
                positions.insert(at + i);
            }
        }
    }
    return positions;
}

TEST(HostileLevelFiles, EveryOneByteChangeOfARecordMembersNameIsRefused)
{
    const std::vector<std::uint8_t> original = LevelFileReader::ReadBytes(HostileLevel("base"));
    const std::set<std::size_t> positions = MemberNameBytes(original);
    // Without this, an empty set of positions would let the loop below run zero times and the test
    // pass.
    ASSERT_GT(positions.size(), 100u) << "the names of the base race's members";
    const fs::path changed =
        fs::temp_directory_path() / ("vantrel_member_name_" + std::to_string(::getpid()) + ".km");
    int refused = 0;
    for (const std::size_t at : positions)
    {
        // Starting from the original bytes each time means exactly one byte differs, so a refusal
        // can be tied to that position.
        std::vector<std::uint8_t> bytes = original;
        // Flipping the lowest bit keeps the length, so the stream still parses and only the name
        // differs: T (0x54) becomes U (0x55), turning TileSaves into UileSaves.
        bytes[at] ^= 0x01;
        std::ofstream(changed, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        std::vector<std::string> warnings;
        try
        {
            (void)LevelFileReader::Read(changed, warnings);
            ADD_FAILURE() << "a change at byte " << at << " read without a refusal";
        }
        catch (const UserLevelFormatError& error)
        {
            ++refused;
            // Checks the reason as well as the type, so that a format error with some other cause
            // does not count as noticing the unknown name.
            EXPECT_TRUE(std::string(error.what()).starts_with(UserLevelSerializer::UnknownMemberWarning))
                << error.what();
        }
    }
    fs::remove(changed);
    EXPECT_EQ(refused, static_cast<int>(positions.size()));
}

TEST(HostileLevelFiles, AMisspeltTileListIsAWarningOfTheToolsReadAndARefusalOfTheGames)
{
    std::vector<std::uint8_t> bytes = LevelFileReader::ReadBytes(HostileLevel("base"));
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t at = all.find("\x09TileSaves");
    ASSERT_NE(at, std::string_view::npos);
    // at is the position of the length byte, so the letters are at + 1 to at + 9 and this replaces
    // the final s. Writing in place keeps the length byte true.
    bytes[at + 9] = 'q'; // TileSaveq
    std::vector<std::string> warnings;
    // Calls the serializer directly, without LevelFileReader: the level still comes back, and the
    // single warning is the only sign that the tile list was skipped.
    const auto level = UserLevelSerializer::DeserializeLevel(bytes, warnings);
    ASSERT_TRUE(level.has_value());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "skipped the member TileSaveq of Vantrel.Engine.UserLevelEditor.ChunkSave, which this "
              "reader does not know");
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
