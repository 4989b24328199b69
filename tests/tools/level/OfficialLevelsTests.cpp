/*
 * Checks the official levels as the build wrote them against the table kOfficial and their JSON
 * texts. The fixture reads each level file and its metadata file once, and the tests look them up
 * by name in a shared map. They ask whether each level is a complete race, whether its text is in
 * printed form, and whether the set as a whole uses every listed kind, shape, mode and theme. The
 * macros VANTREL_BUILT_LEVELS and VANTREL_LEVELS_DIR have to name the folders of the built files
 * and of the texts.
 */
#include "level/UserLevelSerializer.h"
#include "levelobjects/registry/InteractionKindRegistry.h"
#include "levelobjects/registry/MatchInteractionKinds.h"
#include "tools/level/LevelText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace Vantrel::Tools
{
namespace
{

using namespace Engine::UserLevelEditor;
using Engine::TileBlockType;
using Engine::Data::ModeType;
namespace fs = std::filesystem;

// A null list and an empty one both count as 0, so callers need not test for null first.
template <class T> std::size_t CountOf(const SaveList<T>& list)
{
    return list ? list->size() : 0;
}

// Every placeable kind with its list in a level file.
struct KindList
{
    InteractionType Type;
    const char* Name;
    std::size_t (*Count)(const UserLevelData&);
};

// Builds one row from a type and a member name. VANTREL_KIND(Rail, InteractionRailSaves) becomes
// InteractionType::Rail, the text "InteractionRailSaves" and a function counting
// level.InteractionRailSaves, so name and count cannot drift apart. The lambda captures nothing,
// which lets it convert to the plain function pointer.
#define VANTREL_KIND(TYPE, LIST)                                                                             \
    KindList                                                                                                 \
    {                                                                                                        \
        InteractionType::TYPE, #LIST, [](const UserLevelData& level) { return CountOf(level.LIST); }         \
    }

// Kept by hand: a new kind of object is not covered by the tests below until it has a row here.
const KindList kKinds[] = {
    VANTREL_KIND(SpawnPoint, SpawnPointSaves),
    VANTREL_KIND(CheckPoint, CheckPointSaves),
    VANTREL_KIND(BotTrigger, BotTriggerSaves),
    VANTREL_KIND(GoalArea, GoalAreaSaves),
    VANTREL_KIND(InstantBoost, InstantBoostSaves),
    VANTREL_KIND(SmallBoostPad, SmallBoostPadSaves),
    VANTREL_KIND(BoxObstacle, BoxObstacleSaves),
    VANTREL_KIND(ItemBox, ItemBoxSaves),
    VANTREL_KIND(ManaOrb, ManaOrbSaves),
    VANTREL_KIND(LifeOrb, LifeOrbSaves),
    VANTREL_KIND(DeathBlock, DeathBlockSaves),
    VANTREL_KIND(BlinkingBlock, BlinkingBlockSaves),
    VANTREL_KIND(TouchDropBlock, TouchDropBlockSaves),
    VANTREL_KIND(PushingBlock, PushingBlockSaves),
    VANTREL_KIND(SoundBlock, SoundBlockSaves),
    VANTREL_KIND(ProjectileShooter, ProjectileShooterSaves),
    VANTREL_KIND(MovingPlatform, MovingPlatformSaves),
    VANTREL_KIND(ConveyorBelt, ConveyorBeltSaves),
    VANTREL_KIND(JumpSpring, JumpSpringSaves),
    VANTREL_KIND(OneWayPlatform, OneWayPlatformSaves),
    VANTREL_KIND(Windmill, WindmillSaves),
    VANTREL_KIND(TriggerArea, TriggerAreaSaves),
    VANTREL_KIND(Rail, InteractionRailSaves),
    VANTREL_KIND(Switch, SwitchSaves),
    VANTREL_KIND(PressurePlate, PressurePlateSaves),
    VANTREL_KIND(PathBlocker, PathBlockerSaves),
    VANTREL_KIND(TeleportArea, TeleportAreaSaves),
    VANTREL_KIND(TutorialTrigger, TutorialTriggerSaves),
    VANTREL_KIND(Laser, LaserSaves),
};

#undef VANTREL_KIND

// The records that are not level objects but belong to a level too.
const std::pair<const char*, std::size_t (*)(const UserLevelData&)> kOtherRecords[] = {
    {"WireSaves", [](const UserLevelData& level) { return CountOf(level.WireSaves); }},
    {"ClimbSaves", [](const UserLevelData& level) { return CountOf(level.ClimbSaves); }},
    {"RailConnections", [](const UserLevelData& level) { return CountOf(level.RailConnections); }},
    {"PathBlockerConnections",
     [](const UserLevelData& level) { return CountOf(level.PathBlockerConnections); }},
    {"TeleportAreaConnections",
     [](const UserLevelData& level) { return CountOf(level.TeleportAreaConnections); }},
};

// The official levels: file name, mode and theme.
struct Official
{
    // Stem of the .km, .kmmeta and .json files and also the Name stored in the level, so renaming
    // a level means changing all of them.
    const char* Name;
    ModeType Mode;
    std::int32_t Theme;
};

// Some rows are the only one of their sort: sky_sprint for TimeAttack, crown_court for
// CrownChaser, falling_isles for FallingSky and harbour_hop for theme 2. Taking one out breaks the
// test that all modes and themes are in use.
const Official kOfficial[] = {
    {"first-steps", ModeType::Main, 1},        {"meadow_dash", ModeType::Main, 1},
    {"harbour_hop", ModeType::Main, 2},        {"sky_sprint", ModeType::TimeAttack, 3},
    {"crown_court", ModeType::CrownChaser, 4}, {"falling_isles", ModeType::FallingSky, 3},
    {"tutorial_course", ModeType::Main, 1},    {"ember_works", ModeType::Main, 4},
};

// Gives an empty vector when the file cannot be opened, so a missing file reaches the deserializer
// as zero bytes.
std::vector<std::uint8_t> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Holds the levels for the whole suite: googletest calls SetUpTestSuite once before the first
// test, not before each one. The tests only read the map, which keeps them independent of their
// order.
class OfficialLevels : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        for (const Official& official : kOfficial)
        {
            const fs::path folder(VANTREL_BUILT_LEVELS);
            std::vector<std::string> warnings;
            auto level = UserLevelSerializer::DeserializeLevel(
                ReadBytes(folder / (std::string(official.Name) + ".km")), warnings);
            auto meta = UserLevelSerializer::DeserializeMetaData(
                ReadBytes(folder / (std::string(official.Name) + ".kmmeta")), warnings);
            // front() is evaluated only when the expectation fails, which is when the list has an
            // entry.
            EXPECT_TRUE(warnings.empty()) << official.Name << ": " << warnings.front();
            // Both files must read back, or the level is left out of the map and the tests that
            // look it up report it by name.
            if (level && meta)
            {
                Levels().emplace(official.Name, std::make_pair(*level, *meta));
            }
        }
    }

    // The map is created at the first call and stays until the program ends, so each test sees the
    // same one.
    static std::map<std::string, std::pair<UserLevelData, UserLevelMetaData>>& Levels()
    {
        static std::map<std::string, std::pair<UserLevelData, UserLevelMetaData>> levels;
        return levels;
    }
};

TEST_F(OfficialLevels, TheBuildWritesEveryOfficialLevelWithItsMetadata)
{
    std::set<std::string> built;
    for (const auto& entry : fs::directory_iterator(VANTREL_BUILT_LEVELS))
    {
        built.insert(entry.path().filename().string());
    }
    for (const Official& official : kOfficial)
    {
        EXPECT_TRUE(built.count(std::string(official.Name) + ".km")) << official.Name;
        EXPECT_TRUE(built.count(std::string(official.Name) + ".kmmeta")) << official.Name;
        EXPECT_TRUE(Levels().count(official.Name)) << official.Name << " does not read back";
    }
    EXPECT_GE(Levels().size(), 6u);
}

TEST_F(OfficialLevels, EachIsAnOfficialCompleteRaceInItsMode)
{
    for (const Official& official : kOfficial)
    {
        SCOPED_TRACE(official.Name);
        // Checked first because at() throws for a name that is not in the map.
        ASSERT_TRUE(Levels().count(official.Name));
        const auto& [level, meta] = Levels().at(official.Name);
        // The mask lets other flags be set as well: with Official as 1, a FlagData of 3 gives 3 &
        // 1 = 1 and passes.
        EXPECT_EQ(static_cast<std::int32_t>(level.FlagData) &
                      static_cast<std::int32_t>(UserLevelDataFlag::Official),
                  1);
        EXPECT_EQ(level.CreatorId, std::optional<std::string>("Vantrel"));
        EXPECT_TRUE(meta.IsOfficial());
        EXPECT_EQ(meta, level.GetMetaData()) << "the metadata file is the level's own";
        EXPECT_EQ(level.Name, std::optional<std::string>(official.Name)) << "its files are found by its name";
        EXPECT_EQ(level.ModeType, official.Mode);
        EXPECT_EQ(level.ThemeID, official.Theme);

        ASSERT_GE(CountOf(level.SpawnPointSaves), 1u);
        for (const auto& spawn : *level.SpawnPointSaves)
        {
            ASSERT_TRUE(spawn.SubPoints.has_value());
            EXPECT_EQ(spawn.SubPoints->size(), 4u) << "a start slot per runner";
            // A slot can be null, so the count alone does not show that each one has a cell.
            EXPECT_TRUE(std::all_of(spawn.SubPoints->begin(), spawn.SubPoints->end(),
                                    [](const auto& point) { return point.has_value(); }));
        }
        ASSERT_GE(CountOf(level.CheckPointSaves), 2u);
        ASSERT_EQ(CountOf(level.GoalAreaSaves), 1u);
        // The checkpoints lie in running order between the start and the goal.
        const std::int32_t start = level.SpawnPointSaves->front().Grid->X;
        const std::int32_t goal = level.GoalAreaSaves->front().Grid->X;
        // Each checkpoint must lie strictly to the right of the one before. With the start at 2
        // and checkpoints at 30 and 60, last goes 2, 30, 60, and the goal must then be beyond 60;
        // two at the same X fail.
        std::int32_t last = start;
        for (const auto& checkPoint : *level.CheckPointSaves)
        {
            EXPECT_GT(checkPoint.Grid->X, last);
            last = checkPoint.Grid->X;
        }
        EXPECT_GT(goal, last);
    }
}

// Prints each level from its built files and compares that with the source text, character for
// character. A change to what the printer writes therefore calls for printing the official texts
// again.
TEST_F(OfficialLevels, TheTextsAreKeptInTheFormTheToolPrints)
{
    for (const Official& official : kOfficial)
    {
        SCOPED_TRACE(official.Name);
        std::ifstream in(fs::path(VANTREL_LEVELS_DIR) / (std::string(official.Name) + ".json"),
                         std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        ASSERT_TRUE(Levels().count(official.Name));
        const auto& [level, meta] = Levels().at(official.Name);
        EXPECT_EQ(LevelText::Print(level, meta), text);
    }
}

TEST_F(OfficialLevels, TogetherTheyUseEveryKindTileShapeAndModeWithRules)
{
    // Maps a list name to the levels that hold it. The checks below only ask whether a name is
    // present.
    std::map<std::string, std::vector<std::string>> users;
    std::set<TileBlockType> shapes;
    std::set<ModeType> modes;
    std::set<std::int32_t> themes;
    for (const auto& [name, files] : Levels())
    {
        const UserLevelData& level = files.first;
        for (const KindList& kind : kKinds)
        {
            if (kind.Count(level) > 0)
                users[kind.Name].push_back(name);
        }
        for (const auto& [list, count] : kOtherRecords)
        {
            if (count(level) > 0)
                users[list].push_back(name);
        }
        for (const ChunkSave& chunk : *level.ChunkSaves)
        {
            for (const TileSave& tile : *chunk.TileSaves)
                shapes.insert(tile.TileType);
        }
        modes.insert(level.ModeType);
        themes.insert(level.ThemeID);
    }
    for (const KindList& kind : kKinds)
    {
        EXPECT_TRUE(users.count(kind.Name)) << "no official level holds " << kind.Name;
    }
    for (const auto& [list, count] : kOtherRecords)
    {
        EXPECT_TRUE(users.count(list)) << "no official level holds " << list;
    }
    // The sets are compared whole, so a missing shape fails and so does an extra one, such as a
    // tile of type NONE.
    EXPECT_EQ(shapes, (std::set<TileBlockType>{TileBlockType::Block, TileBlockType::RampLeft,
                                               TileBlockType::RampRight, TileBlockType::EaveLeft,
                                               TileBlockType::EaveRight}));
    EXPECT_EQ(modes, (std::set<ModeType>{ModeType::Main, ModeType::TimeAttack, ModeType::CrownChaser,
                                         ModeType::FallingSky}));
    EXPECT_EQ(themes, (std::set<std::int32_t>{1, 2, 3, 4}));
}

// first-steps holds only kinds the match builds today, so a race can run on it while other kinds are
// still being built; its goal area is the one exception, until that kind is built too.
TEST_F(OfficialLevels, FirstStepsHoldsOnlyKindsTheMatchBuilds)
{
    ASSERT_TRUE(Levels().count("first-steps"));
    const UserLevelData& level = Levels().at("first-steps").first;
    // The test relies on Find giving null for a kind that is not in this registry.
    const auto built = Engine::LevelObjects::MatchInteractionKinds::Create();
    // Spawn points, checkpoints and bot triggers are placed by the level builder itself.
    const std::set<InteractionType> byTheBuilder{InteractionType::SpawnPoint, InteractionType::CheckPoint,
                                                 InteractionType::BotTrigger, InteractionType::GoalArea};
    for (const KindList& kind : kKinds)
    {
        // Kinds that first-steps does not use are passed over, so the registry may lack them.
        if (kind.Count(level) > 0 && !byTheBuilder.count(kind.Type))
        {
            EXPECT_NE(built->Find(kind.Type), nullptr) << kind.Name;
        }
    }
}

} // namespace
} // namespace Vantrel::Tools
