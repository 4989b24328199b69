/*
 * Builds levels in one editor, saves them and loads them into another, then compares the
 * registries as text dumps and as saved records. The round trip covers blocks, wires, climbs and
 * one object of each kind in AnyLevelSave, with the values the file keeps moved off their defaults
 * so that a lost value shows. A table of broken levels checks that a refusal names the offending
 * record. The remaining tests cover the new level and the choices a load makes by mode, absent
 * lists, links and checkpoint order.
 */
#include "editor/kinds/InteractionKindTemplates.h"
#include "editor/kinds/KindTraits.h"
#include "level/LevelFileReader.h"
#include "level/UserLevelSerializer.h"
#include "tests/support/editor/EditorRegistryDump.h"
#include "tests/support/editor/EditorTestBench.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace
{

using namespace Vantrel::Engine::UserLevelEditor;
using Vantrel::Engine::TileBlockType;
using Vantrel::Platform::Vector2Int;
using Vantrel::Tests::Editor::DumpRegistries;
using Vantrel::Tests::Editor::EditorTestBench;
using Vantrel::Tests::Editor::ShippedThemeDocument;

// Picks the change by type at compile time. The bool branch has to come before the integral one,
// because bool counts as integral too. Worked values: an int 5 becomes 4 and 0 becomes 1; a float
// 0 becomes 0.125 and 1 becomes 0.625. A type that matches no branch is left as it was.
template <class T> void ShiftOffDefault(T& value)
{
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
        // One step off the default, which keeps it inside the level limits (a skill level stays within 0 to
        // 5).
        value = value > 0 ? value - 1 : value + 1;
    }
    else if constexpr (std::is_floating_point_v<T>)
    {
        // Off the default and still inside the level limits (a probability stays within 0 to 1).
        value = value * 0.5f + 0.125f;
    }
    else if constexpr (std::is_same_v<T, Vector2Int>)
    {
        value = {2, -1};
    }
    else if constexpr (std::is_same_v<T, std::vector<Vector2Int>>)
    {
        value = {{0, 1}, {2, 3}};
    }
}

// Every placeable kind once, along row 10, each with every value its level file keeps moved off the default.
template <std::size_t I = 0> void PlaceEveryKind(UserLevelEditorController& editor)
{
    if constexpr (I < std::variant_size_v<AnyLevelSave>)
    {
        using Record = std::variant_alternative_t<I, AnyLevelSave>;
        Record record;
        // Kind 0 goes to (-40, 10), kind 1 to (-37, 10) and so on. The step of three leaves two
        // columns between neighbouring cells, and row 10 lies above the tiles the test places.
        record.Grid = {static_cast<int>(I) * 3 - 40, 10};
        // Walks the kind's field table, where Editor is a pointer to a member of the record. A
        // field that is not kept in the file stays at its default, since a shifted value could not
        // come back and the comparison after loading would fail.
        std::apply([&](const auto&... field)
                   { ((field.InFile ? ShiftOffDefault(record.*(field.Editor)) : void()), ...); },
                   KindTraits<Record>::Fields);
        InteractionLevelPlacement* placement = editor.CreateInteractionPlacement(Record::Kind, record.Grid);
        editor.SetPlacementData(*placement, record);
        PlaceEveryKind<I + 1>(editor);
    }
}

// The folder is shared by the whole process, so two calls with the same name overwrite one
// another. The caller has to pick distinct names for files it needs at the same time.
std::filesystem::path WriteLevelFile(const UserLevelData& level, const std::string& name)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("vantrel-editor-load-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto path = folder / (name + ".km");
    const std::vector<std::uint8_t> bytes = UserLevelSerializer::Serialize(level);
    // The temporary stream closes with this statement, so a reader opened on the returned path
    // sees all the bytes.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

TEST(EditorLevelLoad, ALevelFileLoadsIntoRegistriesEqualToItsRecords)
{
    EditorTestBench source;
    source->ConfirmBlockPlacement(TileType::Block, {-30, -2}, {30, -1}); // three chunks wide
    source->ConfirmBlockPlacement(TileType::Ramp, {2, 0}, {5, 3});
    source->ConfirmBlockPlacement(TileType::Eave, {-3, 8}, {-6, 5});
    source->ConfirmBlockPlacement(TileType::Wire, {8, 4}, {12, 4});
    source->ConfirmBlockPlacement(TileType::Climb, {14, 0}, {13, 5});
    PlaceEveryKind(*source);
    const UserLevelData saved = source->GetUserLevelDataSaved({0, 0});
    // Stops early if the objects placed above did not reach the saved record, where the
    // comparisons below would have less to prove.
    ASSERT_EQ(saved.InstantBoostSaves->size(), 1u);

    std::vector<std::string> warnings;
    const auto read = LevelFileReader::Read(WriteLevelFile(saved, "every-kind"), warnings);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(warnings.empty());
    // Settles first that the file gives back the same record, so a mismatch further down points to
    // the load and not to writing or reading the file.
    ASSERT_EQ(*read, saved);

    EditorTestBench loaded;
    loaded->LoadLevelFromData(*read);
    EXPECT_EQ(DumpRegistries(loaded->Registries()), DumpRegistries(source->Registries()));
    // Saving the loaded editor again closes the circle: what was placed, written, read and placed
    // once more gives an equal record.
    EXPECT_EQ(loaded->GetUserLevelDataSaved({0, 0}), saved);
    EXPECT_EQ(loaded.Ui.ThemeId, saved.ThemeID);
    EXPECT_EQ(loaded.Ui.BlockCount, source->GetTotalBlockCount());
    // Values the level file keeps come back; a value it does not keep takes the editor's default.
    for (const auto& [cell, info] : loaded->Registries().Interactions)
    {
        // Held in a local because get_if returns a pointer into it, which has to stay valid for
        // the checks below.
        const AnyLevelSave data = info.LevelPlacement->GetData();
        if (const auto* jump = std::get_if<JumpSpringLevelSave>(&data))
        {
            // Had the shift touched a length of 2, it would have come back as 1.
            EXPECT_EQ(jump->Length, 2);
        }
        if (const auto* platform = std::get_if<MovingPlatformLevelSave>(&data))
        {
            // A shifted duration of 2.0 would read 1.125, while the path below is exactly the list
            // ShiftOffDefault writes and so did pass through the file.
            EXPECT_EQ(platform->Duration, 2.0f);
            EXPECT_EQ(platform->PathInfos, (std::vector<Vector2Int>{{0, 1}, {2, 3}}));
        }
    }
}

TEST(EditorLevelLoad, ALevelSavedAroundItsCentreComesBackAtTheSameCells)
{
    EditorTestBench source;
    source->ConfirmBlockPlacement(TileType::Block, {-4, 0}, {3, 0});
    source->CreateInteractionPlacement(InteractionType::SpawnPoint, {0, 1});
    EXPECT_EQ(source->GetMapCenter(), Vector2Int(-1, 0)); // -4 / 2 + 3 / 2 truncates each half
    // The record holds cells relative to the given centre: with (-1, 0), the tile at x -4 is
    // stored at -4 - (-1) = -3 and the one at 3 is stored at 4.
    const UserLevelData saved = source->GetUserLevelDataSaved(source->GetMapCenter());
    EditorTestBench loaded;
    loaded->LoadLevelFromData(saved);
    std::string tiles;
    for (const auto& [cell, tile] : loaded->Registries().Tiles)
    {
        tiles += std::to_string(cell.x) + " ";
    }
    // The load places cells as the record gives them and does not add the centre back, so the
    // eight tiles stand one column to the right of the source's. The string also fixes the order
    // in which the registry is walked.
    EXPECT_EQ(tiles, "-3 -2 -1 0 1 2 3 4 ");
}

// A small valid level: a floor, a spawn point and the required lists.
UserLevelData SmallLevel()
{
    // The bench lives only for this call; the record is returned by value and outlives it. The
    // floor's eleven tiles all land in the first chunk, which the index 11 in the cases below
    // relies on.
    EditorTestBench bench;
    bench->StartNewLevel();
    return bench->GetUserLevelDataSaved({0, 0});
}

// Each case spoils one thing in a fresh level or theme and expects a throw whose message contains
// the given text. A refusal can come after earlier records were placed, so the registries are
// checked for emptiness only where the case says nothing was placed.
TEST(EditorLevelLoad, RefusalsNameTheRecordAndPlaceNothingAfterIt)
{
    struct Case
    {
        const char* Name;
        // Gets the level and the theme document before either reaches the editor, so a case can
        // break the one, the other or how they fit together.
        std::function<void(UserLevelData&, nlohmann::json&)> Edit;
        const char* Names;
        bool NothingPlaced; // refused before the first object
    };
    // The first tile of the first chunk, by reference, so that a case can edit it in place. As the
    // first tile to be placed, it lets a bad style, shape or cell be refused with the registries
    // still empty.
    const auto tile = [](UserLevelData& l) -> TileSave& { return (*(*l.ChunkSaves)[0].TileSaves)[0]; };
    // The text names the list and the index of the record at fault. Adding a second copy of the
    // first tile to a chunk of eleven makes it number 11, counted from zero. Lists that are
    // missing after the chunks are marked false because the floor is already down when they are
    // found absent.
    const Case cases[] = {
        {"a crown-chaser level",
         [](auto& l, auto&) { l.ModeType = Vantrel::Engine::Data::ModeType::CrownChaser; }, "ModeType", true},
        {"a goal level", [](auto& l, auto&) { l.ModeType = Vantrel::Engine::Data::ModeType::Goal; },
         "ModeType", true},
        {"a level of every mode", [](auto& l, auto&) { l.ModeType = Vantrel::Engine::Data::ModeType::All; },
         "ModeType", true},
        {"a camera mode without a name",
         [](auto& l, auto&) { l.CameraMode = static_cast<Vantrel::Core::CameraMode>(5); }, "CameraMode",
         true},
        {"no chunk list", [](auto& l, auto&) { l.ChunkSaves.reset(); }, "ChunkSaves", true},
        {"no wire list", [](auto& l, auto&) { l.WireSaves.reset(); }, "WireSaves", false},
        {"no climb list", [](auto& l, auto&) { l.ClimbSaves.reset(); }, "ClimbSaves", false},
        {"no spawn point list", [](auto& l, auto&) { l.SpawnPointSaves.reset(); }, "SpawnPointSaves", false},
        {"no death block list", [](auto& l, auto&) { l.DeathBlockSaves.reset(); }, "DeathBlockSaves", false},
        {"no shooter list", [](auto& l, auto&) { l.ProjectileShooterSaves.reset(); },
         "ProjectileShooterSaves", false},
        {"no moving platform list", [](auto& l, auto&) { l.MovingPlatformSaves.reset(); },
         "MovingPlatformSaves", false},
        {"two tiles on a cell", [&](auto& l, auto&) { (*l.ChunkSaves)[0].TileSaves->push_back(tile(l)); },
         "ChunkSaves[0].TileSaves[11]", false},
        {"a wire on a tile",
         [&](auto& l, auto&) {
             // The wire takes the cell of a floor tile, so the clash appears only because the
             // tiles are placed before the wires.
             l.WireSaves->push_back(WireSave{0, tile(l).Grid});
         },
         "WireSaves[0]", false},
        {"a tile style the theme lacks", [&](auto& l, auto&) { tile(l).ID = 3; },
         "ChunkSaves[0].TileSaves[0]", true},
        {"a negative tile style", [&](auto& l, auto&) { tile(l).ID = -1; }, "ChunkSaves[0].TileSaves[0]",
         true},
        {"a tile shape without a name",
         [&](auto& l, auto&) { tile(l).TileType = static_cast<TileBlockType>(9); },
         "ChunkSaves[0].TileSaves[0]", true},
        {"a climb of no side",
         [](auto& l, auto&) {
             // The cell is free and only the direction is wrong, so the refusal can come from
             // nothing else.
             l.ClimbSaves->push_back(ClimbSave{0, Grid(3, 3), ClimbDirection::None});
         },
         "ClimbSaves[0]", false},
        {"a tile without a cell", [&](auto& l, auto&) { tile(l).Grid.reset(); }, "ChunkSaves[0].TileSaves[0]",
         true},
        {"a decoration the theme lacks",
         [](auto& l, auto&) {
             l.DecorationSaves->push_back(DecorationSave{99, Grid(2, 2), 0.0f});
         },
         "DecorationSaves[0]", false},
        {"two decorations on a cell",
         [](auto& l, auto&)
         {
             // The first decoration is a good one. The expected index 1 shows that it was accepted
             // and that the second was refused for its cell.
             l.DecorationSaves->push_back(DecorationSave{1, Grid(2, 2), 0.0f});
             l.DecorationSaves->push_back(DecorationSave{2, Grid(2, 2), 90.0f});
         },
         "DecorationSaves[1]", false},
        {"two objects on a cell",
         [](auto& l, auto&)
         {
             UserBoxObstacleSave box;
             box.Grid = Grid(0, 0); // the spawn point's cell
             l.BoxObstacleSaves->push_back(box);
         },
         "BoxObstacleSaves[0]", false},
        {"a kind the theme lacks",
         [](auto& l, auto& theme)
         {
             // The orb is well formed and has a free cell. What is missing is its kind in the
             // theme, which the lines below take out of the document.
             UserLifeOrbSave orb;
             orb.Grid = Grid(4, 4);
             l.LifeOrbSaves->push_back(orb);
             auto& kinds = theme["InteractionData"];
             // The entries are read through a const reference, where the JSON library's index
             // operator requires the key to exist, so each entry of the list must have a Type.
             kinds.erase(
                 std::remove_if(kinds.begin(), kinds.end(), [](const auto& k) { return k["Type"] == 30; }),
                 kinds.end());
         },
         "LifeOrbSaves[0]", false},
        {"a belt direction without a name",
         [](auto& l, auto&)
         {
             UserConveyorBeltSave belt;
             belt.Grid = Grid(4, 4);
             // A value cast from outside the named directions. The expected text includes the
             // field's name as well as the record's index.
             belt.Direction = static_cast<Vantrel::Engine::ConveyorBeltDirection>(7);
             l.ConveyorBeltSaves->push_back(belt);
         },
         "ConveyorBeltSaves[0]: Direction", false},
        {"an object without a cell", [](auto& l, auto&) { l.SwitchSaves->push_back(UserSwitchSave{}); },
         "SwitchSaves[0]: Grid", false},
        {"a rail link on an empty cell",
         [](auto& l, auto&)
         {
             RailConnection link;
             link.Grid = Grid(7, 7);
             l.RailConnections->push_back(link);
         },
         "RailConnections[0]", false},
        {"a beam from an empty cell",
         [](auto& l, auto&)
         {
             PathBlockerConnection link;
             // Only the start is empty: the end at (0, 0) holds the spawn point, so the case turns
             // on the missing start.
             link.StartGrid = Grid(7, 7);
             link.EndGrid = Grid(0, 0);
             l.PathBlockerConnections->push_back(link);
         },
         "PathBlockerConnections[0]", false},
    };
    for (const auto& c : cases)
    {
        // Built anew for each case, so one case's damage cannot reach the next.
        UserLevelData level = SmallLevel();
        nlohmann::json theme = ShippedThemeDocument("Meadow");
        c.Edit(level, theme);
        EditorTestBench bench;
        // The theme has to be set after the edit and before the load, which checks the level's
        // styles and kinds against it.
        bench->SetTheme(UserThemeData::FromJson(theme));
        try
        {
            bench->LoadLevelFromData(level);
            ADD_FAILURE() << c.Name << ": loaded";
        }
        catch (const std::logic_error& error)
        {
            // Only a logic_error counts as a refusal. An exception of another type leaves this
            // loop and fails the test.
            EXPECT_NE(std::string(error.what()).find(c.Names), std::string::npos)
                << c.Name << ": " << error.what();
        }
        if (c.NothingPlaced)
        {
            EXPECT_EQ(DumpRegistries(bench->Registries()), "") << c.Name;
        }
    }
}

TEST(EditorLevelLoad, ANewLevelTakesTheConfiguredThemeItsFloorAndItsPermanentObjects)
{
    EditorTestBench bench;
    bench->StartNewLevel();
    EXPECT_EQ(bench->ThemeID(), 3);
    EXPECT_EQ(bench.Ui.ThemeId, 3);
    EXPECT_EQ(bench->EditorMode(), UserLevelEditorMode::Select);
    // The whole dump is compared, so an extra object, a different style or another order fails as
    // well. The floor is eleven tiles, x from -5 to 5, one row below the spawn point.
    EXPECT_EQ(DumpRegistries(bench->Registries()),
              "tile (-5, -1) 1 Block\ntile (-4, -1) 1 Block\ntile (-3, -1) 1 Block\ntile (-2, -1) 1 Block\n"
              "tile (-1, -1) 1 Block\ntile (0, -1) 1 Block\ntile (1, -1) 1 Block\ntile (2, -1) 1 Block\n"
              "tile (3, -1) 1 Block\ntile (4, -1) 1 Block\ntile (5, -1) 1 Block\n"
              "object (0, 0) SpawnPoint\nobject (1, 0) GoalArea\n");
    const auto spawn = std::get<SpawnPointLevelSave>(bench->SpawnPoint()->GetData());
    EXPECT_EQ(spawn.SubPoints[0], Vector2Int(0, 0)); // time attack's sub-points: all on the spawn cell
    EXPECT_EQ(bench->SpawnPoint()->SpawnPointVisualCount(), 1);

    EditorTestBench unset;
    unset.Config = EditorConfig();
    // A limit is set and the theme id is not, so the error can be tied to the theme id.
    unset.Config.Set("level_editor_block_limit", "100");
    unset.Make();
    try
    {
        unset->StartNewLevel();
        ADD_FAILURE() << "started without a theme id";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Level editor theme id is not set");
    }
    // The throw comes before anything is placed, which leaves no half-made level behind.
    EXPECT_EQ(DumpRegistries(unset->Registries()), "");
}

TEST(EditorLevelLoad, ModesGoalAreasLinksAndCheckpointOrderLoadAsTheLevelSays)
{
    const auto loadInto = [](EditorTestBench& bench, const UserLevelData& level)
    { bench->LoadLevelFromData(level); };
    UserLevelData timeAttack = SmallLevel();
    // An absent list and an empty one mean different things. Without the list, a time attack level
    // gets the default goal area at (1, 0).
    timeAttack.GoalAreaSaves.reset();
    EditorTestBench withoutList;
    loadInto(withoutList, timeAttack);
    EXPECT_NE(DumpRegistries(withoutList->Registries()).find("object (1, 0) GoalArea"), std::string::npos);

    // A list that is present but empty is taken at its word: no goal area at all.
    timeAttack.GoalAreaSaves = std::vector<UserGoalAreaSave>{};
    EditorTestBench emptyList;
    loadInto(emptyList, timeAttack);
    EXPECT_EQ(DumpRegistries(emptyList->Registries()).find("GoalArea"), std::string::npos);

    UserLevelData main = SmallLevel();
    // Only the mode changes. The goal area list stays as the new level saved it, and still no goal
    // area is placed.
    main.ModeType = Vantrel::Engine::Data::ModeType::Main;
    EditorTestBench battle;
    loadInto(battle, main);
    EXPECT_EQ(DumpRegistries(battle->Registries()).find("GoalArea"), std::string::npos);
    const auto spawn = std::get<SpawnPointLevelSave>(battle->SpawnPoint()->GetData());
    EXPECT_EQ(spawn.SubPoints[3], Vector2Int(3, 0)); // the battle mode's sub-points, not the file's

    UserLevelData linked = SmallLevel();
    // Takes the record type from the list itself, so one helper serves lists of different kinds.
    // The list must be present, since it is dereferenced without a check.
    const auto put = [](auto& list, Grid cell)
    {
        typename std::decay_t<decltype(*list)>::value_type record;
        record.Grid = cell;
        list->push_back(record);
    };
    put(linked.PathBlockerSaves, Grid(3, 3));
    put(linked.PathBlockerSaves, Grid(6, 3));
    put(linked.SwitchSaves, Grid(9, 3));
    // Deliberately not in order of x: 5, -5, 2. Sorting anywhere on the way would show in the
    // dump.
    put(linked.CheckPointSaves, Grid(5, 0));
    put(linked.CheckPointSaves, Grid(-5, 0));
    put(linked.CheckPointSaves, Grid(2, 0));
    const auto beam = [](Grid a, Grid b)
    {
        PathBlockerConnection link;
        link.StartGrid = a;
        link.EndGrid = b;
        return link;
    };
    linked.PathBlockerConnections->push_back(beam(Grid(3, 3), Grid(6, 3)));
    linked.PathBlockerConnections->push_back(beam(Grid(3, 3), Grid(6, 3))); // the same link again
    linked.PathBlockerConnections->push_back(beam(Grid(9, 3), Grid(6, 3))); // a switch: skipped
    linked.PathBlockerConnections->push_back(beam(Grid(6, 3), Grid(3, 3))); // the other way: its own link
    EditorTestBench links;
    loadInto(links, linked);
    const std::string dump = DumpRegistries(links->Registries());
    // The beams and checkpoints must follow each other without a gap. That alone would not exclude
    // a further beam ahead of them, which is why the links are counted after saving again.
    EXPECT_NE(
        dump.find("beam (3, 3) to (6, 3)\nbeam (6, 3) to (3, 3)\ncheckpoint (5, 0)\ncheckpoint (-5, 0)\n"
                  "checkpoint (2, 0)\n"),
        std::string::npos)
        << dump;
    const UserLevelData again = links->GetUserLevelDataSaved({0, 0});
    EXPECT_EQ(again.PathBlockerConnections->size(), 2u);
    ASSERT_EQ(again.CheckPointSaves->size(), 3u);
    // The middle checkpoint is the one that would move to the front under sorting, so its place
    // shows that file order survives a load and a save.
    EXPECT_EQ((*again.CheckPointSaves)[1].Grid, Grid(-5, 0));
}

} // namespace
