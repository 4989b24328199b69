/*
 * Exercises undo, redo and the unsaved mark on a level that contains every kind of link the
 * history has to restore. HistoryBench furnishes that level by direct editor calls, which leave no
 * undo record, and the tests then edit it through EditorPointerDriver, where each gesture leaves
 * one. Results are compared in two forms, the dump of the registries and the level data as it
 * would be saved. Several tests mix in further direct calls on purpose, to change the level behind
 * the history's back and see how a stored record copes.
 */
#include "tests/support/editor/EditorPointerDriver.h"
#include "tests/support/editor/EditorRegistryDump.h"
#include "tests/support/editor/EditorTestBench.h"

#include "platform/engine/Debug.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using namespace Vantrel::Engine::UserLevelEditor;
using Vantrel::Engine::RailObjectMode;
using Vantrel::Platform::Vector2Int;
using Vantrel::Tests::Editor::DumpRegistries;
using Vantrel::Tests::Editor::EditorPointerDriver;
using Vantrel::Tests::Editor::EditorTestBench;

// Sets the decoration limit before Make, so the decoration cases find one configured; without it
// each decoration placed by the tool would be refused.
UserLevelEditorController& DecoratedEditor(EditorTestBench& bench)
{
    bench.Config.Set("level_editor_decoration_limit", "20");
    bench.Make();
    return *bench;
}

// A new level furnished with one of each link: a 3 x 3 block with a right-facing climb beside it, wires,
// two checkpoints in race order (9, 2) then (6, 2), a beam from (3, 5) to (6, 5), a teleport pair from
// (10, 5) to (13, 5), a box riding the rail from (-3, 6) to (-1, 6) reversed, and a decoration at (-8, 8).
struct HistoryBench
{
    Vantrel::Platform::Engine Engine;
    EditorTestBench Bench;
    // Has to follow Engine and Bench, as members are built in the order they are declared and this
    // one uses both.
    EditorPointerDriver Driver;

    explicit HistoryBench(int blockLimit = 100000) : Bench(blockLimit), Driver(Engine, DecoratedEditor(Bench))
    {
        // The cells placed below come to at most 15 (nine block, three climb, three wire); the
        // rest of the 26 blocks that later tests count on come with the new level.
        Bench->StartNewLevel();
        Bench->ConfirmBlockPlacement(TileType::Block, {-8, 2}, {-6, 4});
        Bench->ConfirmBlockPlacement(TileType::Climb, {-5, 2}, {-4, 4});
        Bench->ConfirmBlockPlacement(TileType::Wire, {2, 2}, {4, 2});
        // The first in race order stands further right, so the race order differs from the
        // registry's order by column. An undo that rebuilt the order from the cells would be
        // noticed.
        Place(InteractionType::CheckPoint, {9, 2});
        Place(InteractionType::CheckPoint, {6, 2});
        // C++ leaves open which of the two Place calls runs first. The start and end of the link
        // come from the argument positions, so the order of creation must not matter.
        Bench->SetPathBlockerConnection(*Place(InteractionType::PathBlocker, {3, 5}),
                                        *Place(InteractionType::PathBlocker, {6, 5}));
        Bench->SetTeleportAreaConnection(*Place(InteractionType::TeleportArea, {10, 5}),
                                         *Place(InteractionType::TeleportArea, {13, 5}));
        InteractionLevelPlacement* rail = Place(InteractionType::Rail, {-3, 6});
        InteractionRailLevelSave railRecord;
        railRecord.Grid = {-3, 6};
        // Gives the rail its course from x = -3 to -1; the box is then linked on the cell between
        // them.
        railRecord.TargetGrid = {-1, 6};
        Bench->SetPlacementData(*rail, railRecord);
        Bench->SetRailConnection({-2, 6}, *Place(InteractionType::BoxObstacle, {-2, 6}),
                                 RailObjectMode::Reversed);
        Bench->CreateDecorationPlacement(Bench->Theme()->DecorationData.front().ID, {-8, 8}, 45.0f);
    }
    InteractionLevelPlacement* Place(InteractionType type, Vector2Int cell)
    {
        InteractionLevelPlacement* placement = Bench->CreateInteractionPlacement(type, cell);
        // A copy of the kind's preview record, so filling in the cell leaves the preview itself
        // unchanged. The visit is needed because each kind has its own record type, and all of
        // them have a Grid.
        AnyLevelSave record = *Bench->PreviewRecord(type);
        std::visit([&](auto& r) { r.Grid = cell; }, record);
        Bench->SetPlacementData(*placement, record);
        return placement;
    }
    UserLevelEditorController& Editor() { return *Bench; }
    // The registries' dump and the level as it would be saved.
    std::string Dump() const { return DumpRegistries(Bench.Controller->Registries()); }
    UserLevelData Saved() const
    {
        // Positions are passed through the same conversion as a real save, which catches a
        // difference in links or order that shows up only there.
        return Bench.Controller->GetUserLevelDataSaved(Bench.Controller->GetMapCenter());
    }
    void Tool(UserLevelEditorMode mode, TileType tiles = TileType::Block,
              InteractionType kind = InteractionType::BoxObstacle)
    {
        // Sets all three choices each time, so a test that switches tools does not carry over a
        // tile type or object kind from before.
        Editor().SetEditorMode(mode);
        Editor().SetTileType(tiles);
        Editor().SetInteractionType(kind);
    }
};

TEST(EditorUndoRedo, EachToolsEditUndoesRedoesAndUndoesBackToTheEarlierLevel)
{
    struct Case
    {
        const char* Name;
        std::function<void(HistoryBench&)> Edit;
        bool Changes;
    };
    // Each edit must be a single gesture, because the loop below expects exactly one undo record.
    // The gestures overlap the furnished cells where they can: the block drag from (-9, 3) to (-4,
    // 3) runs through the 3 x 3 block and the climb at x = -5, and the square decoration tapped at
    // (-7, 9) starts at (-8, 8), right on the decoration there. What they displace has to come
    // back with the undo.
    const Case cases[] = {
        {"a block drag over the block and the climb, repainting around them",
         [](HistoryBench& b)
         {
             b.Tool(UserLevelEditorMode::Tile, TileType::Block);
             b.Driver.MouseDrag({-9, 3}, {-4, 3});
         },
         true},
        {"a ramp drag",
         [](HistoryBench& b)
         {
             b.Tool(UserLevelEditorMode::Tile, TileType::Ramp);
             b.Driver.MouseDrag({-3, 0}, {-1, 2});
         },
         true},
        {"a wire drag across the wires",
         [](HistoryBench& b)
         {
             b.Tool(UserLevelEditorMode::Tile, TileType::Wire);
             b.Driver.MouseDrag({3, 1}, {3, 3});
         },
         true},
        {"an erase of blocks, the second checkpoint, a beam's end, the rail and its rider",
         [](HistoryBench& b)
         {
             b.Tool(UserLevelEditorMode::Eraser);
             b.Driver.MouseDrag({-7, 7}, {7, 2});
         },
         true},
        {"an erase of a teleport pair's exit",
         [](HistoryBench& b)
         {
             b.Tool(UserLevelEditorMode::Eraser);
             b.Driver.MouseDrag({13, 5}, {13, 6});
         },
         true},
        {"a single placement over wires",
         [](HistoryBench& b)
         {
             b.Tool(UserLevelEditorMode::Interaction, TileType::Block, InteractionType::Switch);
             b.Driver.MouseTap({4, 2});
         },
         true},
        {"a conveyor belt whose length displaces the first checkpoint",
         [](HistoryBench& b)
         {
             b.Tool(UserLevelEditorMode::Interaction, TileType::Block, InteractionType::ConveyorBelt);
             b.Driver.MouseTap({8, 2});
         },
         true},
        {"a row of boxes through the block",
         [](HistoryBench& b)
         {
             b.Tool(UserLevelEditorMode::Interaction, TileType::Block, InteractionType::BoxObstacle);
             b.Driver.MouseDrag({-9, 3}, {-6, 3});
         },
         true},
        {"an area placement",
         [](HistoryBench& b)
         {
             b.Tool(UserLevelEditorMode::Interaction, TileType::Block, InteractionType::TriggerArea);
             b.Driver.MouseDrag({0, 9}, {3, 11});
         },
         true},
        {"a move of a beam's start onto a wire",
         [](HistoryBench& b)
         {
             b.Tool(UserLevelEditorMode::Select);
             b.Driver.MouseDrag({3, 5}, {2, 2});
         },
         true},
        {"a move of the rider off its rail",
         [](HistoryBench& b)
         {
             b.Tool(UserLevelEditorMode::Select);
             b.Driver.MouseDrag({-2, 6}, {-2, 9});
         },
         true},
        {"a teleport pair",
         [](HistoryBench& b)
         {
             b.Tool(UserLevelEditorMode::Interaction, TileType::Block, InteractionType::TeleportArea);
             b.Driver.MouseTap({16, 3});
         },
         true},
        {"a square decoration replacing the decoration it overlaps",
         [](HistoryBench& b)
         {
             b.Tool(UserLevelEditorMode::Decoration);
             b.Editor().SetDecorationID(2);
             b.Driver.MouseTap({-7, 9});
         },
         true},
        {"a decoration move",
         [](HistoryBench& b)
         {
             b.Tool(UserLevelEditorMode::Decoration);
             b.Driver.MouseDrag({-8, 8}, {-8, 11});
         },
         true},
        {"a move of the second checkpoint onto the first's row",
         [](HistoryBench& b)
         {
             b.Tool(UserLevelEditorMode::Select);
             b.Driver.MouseDrag({6, 2}, {7, 1});
         },
         true},
    };
    for (const auto& c : cases)
    {
        HistoryBench bench;
        const std::string before = bench.Dump();
        const UserLevelData savedBefore = bench.Saved();
        c.Edit(bench);
        ASSERT_EQ(bench.Editor().History().UndoRecords().size(), 1u) << c.Name;
        const std::string after = bench.Dump();
        const UserLevelData savedAfter = bench.Saved();
        // Guards against a gesture that does nothing, which would pass all the undo checks below
        // without testing them.
        EXPECT_EQ(after != before, c.Changes) << c.Name << "\n" << after;

        bench.Editor().Undo();
        EXPECT_EQ(bench.Dump(), before) << c.Name;
        EXPECT_TRUE(bench.Saved() == savedBefore) << c.Name;
        bench.Editor().Redo();
        EXPECT_EQ(bench.Dump(), after) << c.Name;
        EXPECT_TRUE(bench.Saved() == savedAfter) << c.Name;
        // The second undo shows that redo puts back a complete record, displaced cells and links
        // included, and not just the new state.
        bench.Editor().Undo();
        EXPECT_EQ(bench.Dump(), before) << c.Name;
        EXPECT_TRUE(bench.Saved() == savedBefore) << c.Name;
        EXPECT_EQ(bench.Editor().History().RedoRecords().size(), 1u) << c.Name;
    }
}

TEST(EditorUndoRedo, ARefusedBlockDragKeepsItsRecordAndUndoingItChangesNothing)
{
    HistoryBench bench(30); // the furnished level holds 26 blocks
    const std::string before = bench.Dump();
    bench.Tool(UserLevelEditorMode::Tile, TileType::Block);
    // Seven cells on top of 26 make 33, past the limit of 30.
    bench.Driver.MouseDrag({-3, 8}, {3, 8});
    ASSERT_FALSE(bench.Bench.Ui.Popups.empty());
    EXPECT_EQ(bench.Dump(), before);
    // The record is kept although nothing was placed, so one undo is used up on it without any
    // visible change.
    ASSERT_EQ(bench.Editor().History().UndoRecords().size(), 1u);
    bench.Editor().Undo();
    EXPECT_EQ(bench.Dump(), before);
    EXPECT_EQ(bench.Editor().History().RedoRecords().size(), 1u);
}

TEST(EditorUndoRedo, ARedoPastTheBlockLimitIsRefusedAndItsRecordStillMoves)
{
    HistoryBench bench(30); // the furnished level holds 26 blocks
    bench.Tool(UserLevelEditorMode::Tile, TileType::Block);
    bench.Driver.MouseDrag({-3, 8}, {-1, 8});
    ASSERT_EQ(bench.Editor().GetTotalBlockCount(), 29);
    bench.Editor().Undo();
    // Brings the total to 26 + 3 = 29. Being a direct call, it leaves the redo list alone, where a
    // drag would have emptied it.
    bench.Editor().ConfirmBlockPlacement(TileType::Block, {5, 8}, {7, 8}); // outside the history
    const std::string before = bench.Dump();
    // Clears earlier popups, so the one checked below can only come from the redo.
    bench.Bench.Ui.Popups.clear();
    // Needs 29 + 3 = 32 blocks against a limit of 30, so it is refused as a whole.
    bench.Editor().Redo();
    EXPECT_EQ(bench.Dump(), before);
    ASSERT_FALSE(bench.Bench.Ui.Popups.empty());
    EXPECT_EQ(bench.Bench.Ui.Popups.back(), "limit");
    EXPECT_EQ(bench.Editor().History().UndoRecords().size(), 1u);
    bench.Editor().Undo(); // the refused redo's cells are as they were
    EXPECT_EQ(bench.Dump(), before);
}

TEST(EditorUndoRedo, EmptyListsDoNothingAndANewEditEmptiesTheRedoList)
{
    HistoryBench bench;
    const std::string start = bench.Dump();
    bench.Editor().Undo();
    bench.Editor().Redo();
    EXPECT_EQ(bench.Dump(), start);
    EXPECT_TRUE(bench.Editor().History().UndoRecords().empty());

    bench.Tool(UserLevelEditorMode::Tile, TileType::Block);
    bench.Driver.MouseDrag({-3, 8}, {-1, 9});
    bench.Editor().Undo();
    // A fresh gesture after an undo drops what could have been redone, so the two histories never
    // mix.
    bench.Driver.MouseDrag({5, 8}, {6, 8});
    const std::string second = bench.Dump();
    EXPECT_TRUE(bench.Editor().History().RedoRecords().empty());
    bench.Editor().Redo(); // the first rectangle cannot come back
    EXPECT_EQ(bench.Dump(), second);
    bench.Editor().Undo();
    EXPECT_EQ(bench.Dump(), start);
}

TEST(EditorUndoRedo, UndoingAnEraseBringsBackBlocksAndObjectsButNotDecorations)
{
    HistoryBench bench;
    // A reference to the live registries, so the checks after each step see the current state.
    const auto& registries = bench.Editor().Registries();
    bench.Tool(UserLevelEditorMode::Eraser);
    // Covers x = -9 to -3 and y = 2 to 9: the decoration, the block, the climb and the rail's
    // start. The rider at x = -2 lies outside and goes because its rail goes.
    bench.Driver.MouseDrag({-9, 9}, {-3, 2});
    ASSERT_FALSE(registries.Decorations.contains({-8, 8}));
    ASSERT_FALSE(registries.Tiles.contains({-7, 3}));
    ASSERT_FALSE(registries.Interactions.contains({-3, 6}));
    bench.Editor().Undo();
    EXPECT_FALSE(registries.Decorations.contains({-8, 8}));
    EXPECT_TRUE(registries.Tiles.contains({-7, 3}));
    ASSERT_TRUE(registries.Interactions.contains({-3, 6})); // the rail, and its rider reversed on it
    // Looked up again after the undo, as the connections are keyed by the placement's address and
    // one kept from before the erase may no longer be valid.
    const auto* rider = registries.Interactions.at({-2, 6}).LevelPlacement.get();
    ASSERT_TRUE(registries.RailConnections.contains(rider));
    EXPECT_EQ(registries.RailConnections.at(rider).Rail,
              registries.Interactions.at({-3, 6}).LevelPlacement.get());
    EXPECT_EQ(registries.RailConnections.at(rider).RailMode, RailObjectMode::Reversed);
    // A climb comes back on its side with its own style.
    const auto climbs = registries.Climbs;
    bench.Editor().Redo();
    bench.Editor().Undo();
    EXPECT_EQ(registries.Climbs, climbs);
    EXPECT_EQ(registries.Climbs.at({-5, 3}).Direction, ClimbDirection::Right);
}

TEST(EditorUndoRedo, ALinkWhoseOtherEndWentOutsideTheHistoryIsSkippedWithAWarning)
{
    HistoryBench bench;
    std::vector<std::string> warnings;
    Vantrel::Platform::Debug::SetSink(
        [&](Vantrel::Platform::LogType type, std::string_view line)
        {
            if (type == Vantrel::Platform::LogType::Warning)
            {
                // Stored as a string of its own, since a string_view only borrows the text of the
                // log line.
                warnings.emplace_back(line);
            }
        });
    bench.Tool(UserLevelEditorMode::Eraser);
    bench.Driver.MouseDrag({3, 5}, {3, 5});                   // the beam's start, and with it the beam
    bench.Driver.MouseDrag({10, 5}, {10, 6});                 // the teleport entrance
    bench.Driver.MouseDrag({-3, 6}, {-3, 6});                 // the rail, and with it its rider
    bench.Editor().ClearInteractionInfoOnCell({6, 5}, false); // the other ends go unrecorded
    bench.Editor().ClearInteractionInfoOnCell({13, 5}, false);
    bench.Place(InteractionType::Switch, {-2, 6}); // another object now stands where the rider stood
    // Undone newest first: the rail with its rider, then the teleport entrance, then the beam's
    // start.
    for (int undo = 0; undo < 3; ++undo)
    {
        bench.Editor().Undo();
    }
    const auto& registries = bench.Editor().Registries();
    EXPECT_TRUE(registries.Interactions.contains({3, 5}));
    EXPECT_TRUE(registries.Interactions.contains({10, 5}));
    EXPECT_TRUE(registries.Interactions.contains({-3, 6}));
    EXPECT_TRUE(registries.PathBlockerConnections.empty());
    EXPECT_TRUE(registries.TeleportAreaConnections.empty());
    // The returning rider takes its cell back from the switch that was placed there in the
    // meantime.
    EXPECT_EQ(registries.Interactions.at({-2, 6}).Type, InteractionType::BoxObstacle);
    // One warning for the beam and one for the teleport pair, whose other ends are gone. The rail
    // and its rider come from the same record and link without one.
    EXPECT_EQ(warnings.size(), 2u);
}

TEST(EditorSaveMark, AnyEditAfterTheSaveReadsUnsaved)
{
    // E: a block drag, U: undo, R: redo, S: save, L: two path blockers linked by a drop (no record).
    struct Case
    {
        const char* Script;
        bool RequireSave;
    };
    // Counting records is not enough to tell whether the level is saved. After "ESUE" one record
    // is on the list, as at the save, but it is a different edit, so the level is unsaved; "ESUR"
    // gets the saved edit itself back and reads saved. "ESL" changes the level without a record
    // and must still read unsaved, and "ESLU" shows that an undo does not hide that change. The
    // empty script shows that the furnishing does not count as an unsaved edit.
    const Case cases[] = {
        {"", false},    {"E", true},      {"ES", false},     {"ESU", true},   {"ESUR", false},
        {"ESUE", true}, {"EESUUE", true}, {"EESUUEU", true}, {"EEUS", false}, {"EEUSR", true},
        {"ESL", true},  {"ESLS", false},  {"ESLU", true},
    };
    for (const auto& c : cases)
    {
        HistoryBench bench;
        bench.Tool(UserLevelEditorMode::Tile, TileType::Block);
        // Moves on by two for each drag, so every 'E' fills its own empty column: -5, then -3,
        // then -1.
        int column = -5;
        for (const char* step = c.Script; *step != '\0'; ++step)
        {
            switch (*step)
            {
            case 'E':
                bench.Driver.MouseDrag({column, 9}, {column, 10});
                column += 2;
                break;
            case 'U':
                bench.Editor().Undo();
                break;
            case 'R':
                bench.Editor().Redo();
                break;
            case 'S':
                bench.Editor().SaveRecord();
                break;
            case 'L':
                bench.Tool(UserLevelEditorMode::Select);
                bench.Driver.MouseDrag({3, 5}, {6, 5});
                // Back to the block tool, since a following 'E' would otherwise drag with the
                // select tool.
                bench.Tool(UserLevelEditorMode::Tile, TileType::Block);
                break;
            default:
                FAIL() << c.Script;
            }
        }
        EXPECT_EQ(bench.Editor().IsRequireSave(), c.RequireSave) << c.Script;
    }
}

} // namespace
