/*
 * Drives the editor with taps and drags to check the links between objects: teleport pairs, beams
 * between path blockers and the line through checkpoints. Each test starts from a new level with a
 * chosen object limit and reads the links back as text. The shared pattern is to place, then drop,
 * move, erase or undo, and to see that a link follows its ends and goes when either end goes. The
 * mode or object kind has to be chosen before the tap or drag that relies on it.
 */
#include "tests/support/editor/EditorPointerDriver.h"
#include "tests/support/editor/EditorRegistryDump.h"
#include "tests/support/editor/EditorTestBench.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace Vantrel::Engine::UserLevelEditor;
using Vantrel::Platform::Vector2Int;
using Vantrel::Tests::Editor::DumpRegistries;
using Vantrel::Tests::Editor::EditorPointerDriver;
using Vantrel::Tests::Editor::EditorTestBench;

// Runs inside PairBench's initializer list, so the driver is handed the controller of a level
// already started. The limit is set before Make and the level is started after it.
UserLevelEditorController& PairEditorWithLimit(EditorTestBench& bench, const char* interactionLimit)
{
    bench.Config.Set("level_editor_interaction_limit", interactionLimit);
    bench.Make();
    bench->StartNewLevel(); // the spawn point at (0, 0), the goal area at (1, 0)
    return *bench;
}

// A new level under an object limit, in the object tool.
struct PairBench
{
    // The order of these members matters: the driver is built from the engine and the bench, and
    // members are initialized in the order they are declared.
    Vantrel::Platform::Engine Engine;
    EditorTestBench Bench;
    EditorPointerDriver Driver;

    explicit PairBench(const char* interactionLimit = "300")
        : Driver(Engine, PairEditorWithLimit(Bench, interactionLimit))
    {
        Bench->SetEditorMode(UserLevelEditorMode::Interaction);
    }
    UserLevelEditorController& Editor() { return *Bench; }
    const EditorRegistries& Registries() const { return Bench.Controller->Registries(); }
    // Keeps the lines of the registry dump that begin with "beam" or "teleport", each followed by
    // "; ". No links give an empty string, so tests can compare the links without the tiles and
    // objects around them.
    std::string Links() const
    {
        const std::string dump = DumpRegistries(Registries());
        std::string links;
        // Steps from line to line and relies on each dump line ending in a newline.
        for (std::size_t at = 0; at < dump.size();)
        {
            const std::size_t end = dump.find('\n', at);
            const std::string line = dump.substr(at, end - at);
            if (line.starts_with("beam") || line.starts_with("teleport"))
            {
                links += line + "; ";
            }
            at = end + 1;
        }
        return links;
    }
};

TEST(EditorTeleportPairs, ATapPlacesALinkedPairThatUndoesAsOneAndGoesWithEitherArea)
{
    PairBench bench;
    bench.Editor().SetInteractionType(InteractionType::TeleportArea);
    bench.Driver.MouseTap({4, 3});
    // The two-cell-high areas centred on the tapped row, one free column between, the left one entering.
    EXPECT_EQ(bench.Links(), "teleport (4, 2) to (6, 2); ");
    // Two objects and their link make a single undo record, so one undo takes all of them back.
    ASSERT_EQ(bench.Editor().History().UndoRecords().size(), 1u);
    bench.Editor().Undo();
    EXPECT_FALSE(bench.Registries().Interactions.contains({4, 2}));
    EXPECT_FALSE(bench.Registries().Interactions.contains({6, 2}));
    bench.Editor().Redo();
    EXPECT_EQ(bench.Links(), "teleport (4, 2) to (6, 2); ");

    // The first cell is the entrance's own; the second is the upper cell of the exit, which is
    // registered at (6, 2). Erasing therefore has to work from a covered cell too. The undo at the
    // end of each pass restores the pair for the next.
    for (const Vector2Int end : {Vector2Int{4, 2}, Vector2Int{6, 3}})
    {
        bench.Editor().SetEditorMode(UserLevelEditorMode::Eraser);
        bench.Driver.MouseTap(end);
        EXPECT_EQ(bench.Links(), "") << end.x;
        bench.Editor().Undo();
        EXPECT_EQ(bench.Links(), "teleport (4, 2) to (6, 2); ") << end.x;
    }
}

TEST(EditorTeleportPairs, DroppingOneAreaOnAnotherPairsThemAfreshAndTheLinkFollowsMoves)
{
    PairBench bench;
    bench.Editor().SetInteractionType(InteractionType::TeleportArea);
    bench.Driver.MouseTap({4, 3});  // (4, 2) to (6, 2)
    bench.Driver.MouseTap({10, 7}); // (10, 6) to (12, 6)
    bench.Editor().SetEditorMode(UserLevelEditorMode::Select);
    bench.Driver.MouseDrag({6, 2}, {10, 6}); // the first exit dropped on the second entrance
    // The drop joins the first pair's exit to the second pair's entrance. Both earlier links are
    // gone, which leaves each area in one link at most.
    EXPECT_EQ(bench.Links(), "teleport (6, 2) to (10, 6); ");
    bench.Driver.MouseDrag({10, 6}, {14, 9});
    EXPECT_EQ(bench.Links(), "teleport (6, 2) to (14, 9); ");
}

TEST(EditorTeleportPairs, APairIsRefusedBeyondTheMapAndTheObjectLimit)
{
    struct Case
    {
        const char* Name;
        const char* Limit;
        Vector2Int Tap;
        const char* Popup;
    };
    // In the first case the exit would stand two columns to the right of the tap, at x 49. In the
    // second the spawn point and the goal area already use two of three places, so the pair would
    // make four.
    const Case cases[] = {
        {"the exit beyond the map's edge", "300", {47, 3}, "range"},
        {"one object short of the pair", "3", {4, 3}, "limit"},
    };
    for (const auto& c : cases)
    {
        PairBench bench(c.Limit);
        // Compared again after the tap, so a refusal that left one half of the pair behind would
        // show.
        const std::string before = DumpRegistries(bench.Registries());
        bench.Editor().SetInteractionType(InteractionType::TeleportArea);
        bench.Driver.MouseTap(c.Tap);
        EXPECT_EQ(DumpRegistries(bench.Registries()), before) << c.Name;
        ASSERT_FALSE(bench.Bench.Ui.Popups.empty()) << c.Name;
        EXPECT_EQ(bench.Bench.Ui.Popups.back(), c.Popup) << c.Name;
    }
}

TEST(EditorBeams, ADropLinksPathBlockersAndTheBeamFollowsMovesAndGoesWithEitherEnd)
{
    PairBench bench;
    bench.Editor().SetInteractionType(InteractionType::PathBlocker);
    bench.Driver.MouseTap({4, 3});
    bench.Driver.MouseTap({8, 3});
    bench.Editor().SetEditorMode(UserLevelEditorMode::Select);
    // A drop on another path blocker links the two and leaves the dragged one at (4, 3); a drop on
    // an empty cell, as further down, moves it.
    bench.Driver.MouseDrag({4, 3}, {8, 3});
    EXPECT_EQ(bench.Links(), "beam (4, 3) to (8, 3); ");
    EXPECT_TRUE(bench.Editor().IsRequireSave());
    bench.Driver.MouseDrag({8, 3}, {8, 6});
    EXPECT_EQ(bench.Links(), "beam (4, 3) to (8, 6); ");
    // Takes back the move alone: the beam returns to its former end and the link itself stays.
    bench.Editor().Undo();
    EXPECT_EQ(bench.Links(), "beam (4, 3) to (8, 3); ");
    for (const Vector2Int end : {Vector2Int{4, 3}, Vector2Int{8, 3}})
    {
        bench.Editor().SetEditorMode(UserLevelEditorMode::Eraser);
        bench.Driver.MouseTap(end);
        EXPECT_EQ(bench.Links(), "") << end.x;
        bench.Editor().Undo();
        EXPECT_EQ(bench.Links(), "beam (4, 3) to (8, 3); ") << end.x;
    }
}

TEST(EditorGameModeReset, EveryCheckpointAndEverySpawnPointButThePermanentOneGo)
{
    PairBench bench;
    // Two kinds that should go, and a switch that should stay to show that the clearing is
    // selective.
    for (const auto& [kind, cell] : {std::pair{InteractionType::CheckPoint, Vector2Int{4, 3}},
                                     std::pair{InteractionType::CheckPoint, Vector2Int{6, 3}},
                                     std::pair{InteractionType::SpawnPoint, Vector2Int{8, 3}},
                                     std::pair{InteractionType::Switch, Vector2Int{10, 3}}})
    {
        bench.Editor().SetInteractionType(kind);
        bench.Driver.MouseTap(cell);
    }
    ASSERT_EQ(bench.Registries().CheckPoints.size(), 2u);
    bench.Editor().SetGameMode(UserEditorGameMode::BattleRoyale);
    bench.Editor().ClearSpawnPointsAndCheckPoints();
    std::string objects;
    for (const auto& [cell, info] : bench.Registries().Interactions)
    {
        objects += Vantrel::Engine::Data::EnumToString(info.Type) + " ";
    }
    // The single spawn point left is the level's own at (0, 0); the one placed at (8, 3) is gone.
    EXPECT_EQ(objects, "SpawnPoint GoalArea Switch ");
    EXPECT_TRUE(bench.Registries().CheckPoints.empty());
}

} // namespace

namespace
{

TEST(EditorCheckPointLine, TheLineFollowsTheRaceOrderThroughDuplicatesAndUndo)
{
    PairBench bench;
    bench.Editor().SetInteractionType(InteractionType::CheckPoint);
    // The taps are not in order of x, so the line can match only by following the order of
    // placement.
    for (const Vector2Int cell : {Vector2Int{8, 3}, Vector2Int{4, 3}, Vector2Int{6, 6}})
    {
        bench.Driver.MouseTap(cell);
    }
    const auto lineCells = [&]
    {
        std::string text;
        for (const auto& point : bench.Editor().CheckPointLine())
        {
            // Turns each world position back into a cell, so the expected text does not depend on
            // where in a cell the line runs.
            const Vector2Int cell = bench.Editor().GridGeometry().GetGridOnWorldPosition(point);
            text += "(" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")";
        }
        return text;
    };
    EXPECT_EQ(lineCells(), "(8,3)(4,3)(6,6)");
    bench.Editor().SelectInteraction(*bench.Registries().Interactions.at({4, 3}).LevelPlacement);
    bench.Editor().DuplicateInteraction(); // the copy runs next after its source
    // The copy lands one column to the right, at (5, 3), and enters the order before (6, 6)
    // instead of at the end.
    EXPECT_EQ(lineCells(), "(8,3)(4,3)(5,3)(6,6)");
    bench.Editor().SetEditorMode(UserLevelEditorMode::Eraser);
    // The drag begins and ends on the same cell, so it erases that checkpoint and leaves its copy
    // next to it.
    bench.Driver.MouseDrag({4, 3}, {4, 3});
    EXPECT_EQ(lineCells(), "(8,3)(5,3)(6,6)");
    bench.Editor().Undo(); // back in its place in the order
    EXPECT_EQ(lineCells(), "(8,3)(4,3)(5,3)(6,6)");
}

} // namespace
