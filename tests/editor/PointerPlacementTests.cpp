/*
 * Plays mouse and touch gestures on a level editor and compares its registries, mostly as text,
 * with what each gesture should leave there. A test sets the editor mode and then the kind or tile
 * type, since the gesture acts on whatever is chosen when it starts. Setups that need no gesture
 * call the controller directly. Table cases and the loops over kinds build a fresh bench per
 * round, so nothing placed in one round reaches the next.
 */
#include "data/tables/EnumTraits.h"
#include "editor/kinds/InteractionKindTemplates.h"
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

// An editor in a new level (floor row at y = -1 from x = -5 to 5, spawn point at (0, 0), goal area at (1, 0))
// and a pointer driver on it.
struct PointerBench
{
    // The declaration order matters: members are built from top to bottom, and Driver's
    // initializer uses both Engine and the controller inside Bench.
    Vantrel::Platform::Engine Engine;
    EditorTestBench Bench;
    EditorPointerDriver Driver{Engine, *Bench};

    PointerBench() { Bench->StartNewLevel(); }
    UserLevelEditorController& Editor() { return *Bench; }
    // Lists the objects in the registry's own order, each followed by a space, so expected strings
    // must end in a space too. A new level gives "SpawnPoint(0,0) GoalArea(1,0) ".
    std::string Objects() const
    {
        std::string text;
        for (const auto& [cell, info] : Bench.Controller->Registries().Interactions)
        {
            text += Vantrel::Engine::Data::EnumToString(info.Type) + "(" + std::to_string(cell.x) + "," +
                    std::to_string(cell.y) + ") ";
        }
        return text;
    }
};

TEST(EditorPointerPlacement, TapsRowsAndAreasPlaceObjectsByMouseAndByTouch)
{
    struct Case
    {
        const char* Name;
        InteractionType Type;
        // Equal cells make a tap. To may lie left of or below From, which checks that the editor
        // sorts the corners itself.
        Vector2Int From, To;
        bool Touch;
        const char* Objects; // after the permanent ones
    };
    const char* permanent = "SpawnPoint(0,0) GoalArea(1,0) ";
    // The orb drag from (3, 4) to (4, 3) covers x 3 to 4 and y 3 to 4, so four orbs, listed with y
    // = 3 first. The box row is dragged leftwards from x = 6 but listed from x = 3 upwards.
    const Case cases[] = {
        {"a tap places one object", InteractionType::Switch, {4, 3}, {4, 3}, false, "Switch(4,3) "},
        {"a touch tap places one object", InteractionType::Switch, {4, 3}, {4, 3}, true, "Switch(4,3) "},
        {"a drag of a single kind places one at the press",
         InteractionType::Laser,
         {4, 3},
         {7, 3},
         false,
         "Laser(4,3) "},
        {"a row of boxes",
         InteractionType::BoxObstacle,
         {6, 3},
         {3, 3},
         false,
         "BoxObstacle(3,3) BoxObstacle(4,3) BoxObstacle(5,3) BoxObstacle(6,3) "},
        {"a grid of orbs by touch",
         InteractionType::ManaOrb,
         {3, 4},
         {4, 3},
         true,
         "ManaOrb(3,3) ManaOrb(4,3) ManaOrb(3,4) ManaOrb(4,4) "},
        {"an area spans the drag", InteractionType::TriggerArea, {6, 5}, {3, 3}, false, "TriggerArea(3,3) "},
    };
    for (const auto& c : cases)
    {
        PointerBench bench;
        bench.Editor().SetEditorMode(UserLevelEditorMode::Interaction);
        bench.Editor().SetInteractionType(c.Type);
        if (c.Touch)
        {
            bench.Driver.TouchDrag(c.From, c.To);
        }
        else
        {
            bench.Driver.MouseDrag(c.From, c.To);
        }
        // The registry lists row by row: the permanent objects of row 0 come first.
        EXPECT_EQ(bench.Objects(), std::string(permanent) + c.Objects) << c.Name;
        EXPECT_TRUE(bench.Bench.Ui.Popups.empty()) << c.Name;
    }
    // Objects() shows just the anchor cell, so the size of the area needs a look at its record.
    PointerBench area;
    area.Editor().SetEditorMode(UserLevelEditorMode::Interaction);
    area.Editor().SetInteractionType(InteractionType::TriggerArea);
    area.Driver.MouseDrag({6, 5}, {3, 3});
    const auto record = std::get<TriggerAreaLevelSave>(
        area.Editor().Registries().Interactions.at({3, 3}).LevelPlacement->GetData());
    // Both end cells count: x from 3 to 6 makes a width of 4, y from 3 to 5 a height of 3.
    EXPECT_EQ(record.Width, 4);
    EXPECT_EQ(record.Height, 3);
}

// Dumps all registries before and after the gesture, so a row that is refused halfway and leaves
// its first boxes behind would fail as well.
TEST(EditorPointerPlacement, RefusalsByRangeLimitAndPermanentObjects)
{
    struct Case
    {
        const char* Name;
        InteractionType Type;
        Vector2Int From, To;
        // The spawn point and the goal area count towards the limit. With 2 the level is full from
        // the start; with 5 a row of four is refused because 2 + 4 = 6, although three boxes would
        // still fit.
        int Limit;
        const char* Popup; // nothing for a silent refusal
    };
    const Case cases[] = {
        {"a tap on the strict edge", InteractionType::Switch, {-50, 3}, {-50, 3}, 300, "range"},
        {"a footprint reaching past the top", InteractionType::GoalArea, {3, 24}, {3, 24}, 300, "range"},
        {"a tap at the object limit", InteractionType::Switch, {4, 3}, {4, 3}, 2, "limit"},
        {"a row past the limit", InteractionType::BoxObstacle, {3, 3}, {6, 3}, 5, "limit"},
        {"a row over the spawn point", InteractionType::BoxObstacle, {-2, 0}, {2, 0}, 300, nullptr},
        {"a tap whose footprint holds the spawn point's anchor",
         InteractionType::GoalArea,
         {0, 1},
         {0, 1},
         300,
         nullptr},
    };
    for (const auto& c : cases)
    {
        PointerBench bench;
        // The limit goes into the config before Make(), and the level is started again afterwards,
        // because the bench's constructor had already started one under the earlier config.
        bench.Bench.Config.Set("level_editor_interaction_limit", std::to_string(c.Limit));
        bench.Bench.Make();
        bench.Bench->StartNewLevel();
        // Built after Make(), so that it drives the controller the bench holds from then on. The
        // bench's own Driver was bound before that and is not used here.
        EditorPointerDriver driver(bench.Engine, *bench.Bench);
        bench.Editor().SetEditorMode(UserLevelEditorMode::Interaction);
        bench.Editor().SetInteractionType(c.Type);
        // Taken after mode and kind are set, so a difference can come from the gesture alone.
        const std::string before = DumpRegistries(bench.Editor().Registries());
        driver.MouseDrag(c.From, c.To);
        EXPECT_EQ(DumpRegistries(bench.Editor().Registries()), before) << c.Name;
        if (c.Popup != nullptr)
        {
            // Comparing the whole list also proves that a refused row of four raises one popup and
            // not one per cell.
            EXPECT_EQ(bench.Bench.Ui.Popups, std::vector<std::string>{c.Popup}) << c.Name;
        }
        else
        {
            EXPECT_TRUE(bench.Bench.Ui.Popups.empty()) << c.Name;
        }
    }
}

TEST(EditorPointerPlacement, ErasingEachKindLeavesNoRegistrationBehind)
{
    // Walks the enum by number so that a kind added before MAX is tested without touching this
    // loop. IsPlaceable filters out values that cannot be put in a level.
    for (int type = 0; type < static_cast<int>(InteractionType::MAX); ++type)
    {
        const auto kind = static_cast<InteractionType>(type);
        // A new level already holds these two and the eraser leaves them alone, so placing and
        // erasing them could not lead back to the starting dump.
        if (!InteractionKindTemplates::IsPlaceable(kind) || kind == InteractionType::SpawnPoint ||
            kind == InteractionType::GoalArea)
        {
            continue;
        }
        PointerBench bench;
        // Not an empty text: it holds the floor row and the two permanent objects, which must all
        // outlive the eraser drag below.
        const std::string empty = DumpRegistries(bench.Editor().Registries());
        InteractionLevelPlacement* placed = bench.Editor().CreateInteractionPlacement(kind, {6, 6});
        // The preview record is copied, then given the cell of the placement, since the record
        // carries its own Grid. The generic lambda serves each record type in the variant and
        // needs a Grid member in all of them.
        AnyLevelSave record = *bench.Editor().PreviewRecord(kind);
        std::visit([](auto& r) { r.Grid = {6, 6}; }, record);
        bench.Editor().SetPlacementData(*placed, record);
        // Without this check a kind that registers nothing would pass the comparison after the
        // erasing without proving anything.
        ASSERT_NE(DumpRegistries(bench.Editor().Registries()), empty) << type;
        bench.Editor().SetEditorMode(UserLevelEditorMode::Eraser);
        // Covers the nine cells around and including (6, 6), so the object's anchor is inside the
        // erased rectangle.
        bench.Driver.MouseDrag({5, 5}, {7, 7});
        EXPECT_EQ(DumpRegistries(bench.Editor().Registries()), empty)
            << Vantrel::Engine::Data::EnumToString(kind);
        // Trigger areas and checkpoints have containers of their own beside Interactions. An entry
        // left there would outlive the object it belongs to, so both are checked directly.
        EXPECT_TRUE(bench.Editor().Registries().TriggerAreas.empty());
        EXPECT_TRUE(bench.Editor().Registries().CheckPoints.empty());
    }
}

// The first half applies the same record twice to one object, which must change nothing the second
// time. The second half places an object by tap and expects the values last given to the preview
// record.
TEST(EditorPointerPlacement, ApplyingARecordTwiceLeavesOneRegistrationAndNewObjectsTakeThePanelsLastValues)
{
    for (int type = 0; type < static_cast<int>(InteractionType::MAX); ++type)
    {
        const auto kind = static_cast<InteractionType>(type);
        if (!InteractionKindTemplates::IsPlaceable(kind) || kind == InteractionType::SpawnPoint ||
            kind == InteractionType::GoalArea)
        {
            continue;
        }
        PointerBench bench;
        InteractionLevelPlacement* placed = bench.Editor().CreateInteractionPlacement(kind, {6, 6});
        AnyLevelSave record = *bench.Editor().PreviewRecord(kind);
        std::visit([](auto& r) { r.Grid = {6, 6}; }, record);
        bench.Editor().SetPlacementData(*placed, record);
        // Taken after the first application, so that anything the second one adds, such as a
        // repeated trigger area, shows up as a difference.
        const std::string once = DumpRegistries(bench.Editor().Registries());
        const auto triggers = bench.Editor().Registries().TriggerAreas.size();
        bench.Editor().SetPlacementData(*placed, record);
        EXPECT_EQ(DumpRegistries(bench.Editor().Registries()), once) << type;
        EXPECT_EQ(bench.Editor().Registries().TriggerAreas.size(), triggers) << type;
        // The record must also come back unchanged, so applying it neither clamps nor drops a
        // field.
        EXPECT_EQ(placed->GetData(), record) << type;
    }
    PointerBench panel;
    JumpSpringLevelSave spring;
    spring.Length = 5;
    spring.Velocity = 30.0f;
    // Set before the mode and the kind are chosen, which also shows that choosing them does not
    // reset the record.
    panel.Editor().SetPreviewRecord(spring);
    panel.Editor().SetEditorMode(UserLevelEditorMode::Interaction);
    panel.Editor().SetInteractionType(InteractionType::JumpSpring);
    panel.Driver.MouseTap({6, 6});
    const AnyLevelSave placed = panel.Editor().Registries().Interactions.at({6, 6}).LevelPlacement->GetData();
    EXPECT_EQ(std::get<JumpSpringLevelSave>(placed).Length, 5);
    EXPECT_EQ(std::get<JumpSpringLevelSave>(placed).Velocity, 30.0f);
}

TEST(EditorPointerPlacement, AnEraserTapErasesTheTappedCellAndNotTheGestureBefore)
{
    PointerBench bench;
    bench.Editor().SetEditorMode(UserLevelEditorMode::Eraser);
    bench.Driver.MouseDrag({-5, -1}, {-4, -1}); // erases two floor cells
    // If the tap still used the corners of the drag before it, cell 4 would stay. Here 4 goes, and
    // its neighbours 3 and 5 remain.
    bench.Driver.TouchTap({4, -1});
    EXPECT_EQ(DumpRegistries(bench.Editor().Registries()),
              "tile (-3, -1) 1 Block\ntile (-2, -1) 1 Block\ntile (-1, -1) 1 Block\ntile (0, -1) 1 Block\n"
              "tile (1, -1) 1 Block\ntile (2, -1) 1 Block\ntile (3, -1) 1 Block\ntile (5, -1) 1 Block\n"
              "object (0, 0) SpawnPoint\nobject (1, 0) GoalArea\n");
    // The spawn point and the time-attack goal area stay under the eraser; blocks, objects and decorations
    // go.
    bench.Editor().CreateDecorationPlacement(2, {-2, 0}, 0.0f); // 2 x 2
    bench.Editor().CreateInteractionPlacement(InteractionType::ItemBox, {-1, 2});
    // The rectangle is x -1 to 2 and y -1 to 3. It holds the box and four floor cells, but just
    // the right half of the decoration, whose anchor at x = -2 lies outside; touching part of the
    // footprint is enough to erase it.
    bench.Driver.MouseDrag({2, 3}, {-1, -1});
    EXPECT_EQ(DumpRegistries(bench.Editor().Registries()),
              "tile (-3, -1) 1 Block\ntile (-2, -1) 1 Block\ntile (3, -1) 1 Block\ntile (5, -1) 1 Block\n"
              "object (0, 0) SpawnPoint\nobject (1, 0) GoalArea\n");
}

TEST(EditorPointerPlacement, TheTileToolPaintsByPointerAndIgnoresPressesOnObjects)
{
    PointerBench bench;
    bench.Editor().SetEditorMode(UserLevelEditorMode::Tile);
    bench.Editor().SetTileType(TileType::Wire);
    // The drag spans three rows, yet wires are laid on y = 4 alone, five cells from x = -2 to 2.
    bench.Driver.TouchDrag({-2, 4}, {2, 6});
    bench.Editor().SetTileType(TileType::Block);
    bench.Driver.MouseDrag({0, 0}, {3, 2}); // pressed on the spawn point: no drag
    bench.Driver.TouchTap({7, 7});
    std::string blocks;
    // Wires are kept in a registry apart from Tiles, so they are read from there.
    for (const auto& [cell, wire] : bench.Editor().Registries().Wires)
    {
        blocks += "w(" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")";
    }
    EXPECT_EQ(blocks, "w(-2,4)w(-1,4)w(0,4)w(1,4)w(2,4)");
    EXPECT_TRUE(bench.Editor().Registries().Tiles.contains({7, 7}));
    // 11 floor cells, 5 wires and the tapped block: wires count as blocks. Had the drag from the
    // spawn point painted, its 4 x 3 cells would have raised the total.
    EXPECT_EQ(bench.Editor().GetTotalBlockCount(), 11 + 5 + 1);
}

// Pins the exact order in which cells are tried, because each result depends on the boxes placed
// before it. The steps cannot be reordered.
TEST(EditorPointerPlacement, TheFreeCellSearchWalksRingsFromRadiusThree)
{
    PointerBench bench;
    EXPECT_EQ(bench.Editor().GetAvailableInteractionCell({4, 4}, {1, 1}), Vector2Int(4, 4));
    // The spawn point takes (0, 0). The search then skips radius 1 and 2, though cells there are
    // free, and begins at the lower left corner of the ring of radius 3.
    EXPECT_EQ(bench.Editor().GetAvailableInteractionCell({0, 0}, {1, 1}), Vector2Int(-3, -3));
    // The left column's cells before the right column's at each height, then the rows.
    for (int y = -3; y <= 3; ++y)
    {
        // Creating the placement is enough to occupy the cell; no record has to be applied.
        bench.Editor().CreateInteractionPlacement(InteractionType::ItemBox, {-3, y});
    }
    EXPECT_EQ(bench.Editor().GetAvailableInteractionCell({0, 0}, {1, 1}), Vector2Int(3, -3));
    for (int y = -3; y <= 3; ++y)
    {
        // With x = -3 and x = 3 full, the corners are gone too, so the rows start at x = -2, the
        // upper one (y = 3) before the lower one.
        bench.Editor().CreateInteractionPlacement(InteractionType::ItemBox, {3, y});
    }
    EXPECT_EQ(bench.Editor().GetAvailableInteractionCell({0, 0}, {1, 1}), Vector2Int(-2, 3));
    // A larger footprint must fit: the upper row's first cell would overlap a box, the lower row's does not.
    bench.Editor().CreateInteractionPlacement(InteractionType::ItemBox, {-1, 4});
    EXPECT_EQ(bench.Editor().GetAvailableInteractionCell({0, 0}, {1, 1}), Vector2Int(-2, 3));
    // At (-2, 3) a 2 x 2 footprint covers (-1, 4), where the box stands. At (-2, -3) it covers x
    // -2 to -1 and y -3 to -2, which are free.
    EXPECT_EQ(bench.Editor().GetAvailableInteractionCell({0, 0}, {2, 2}), Vector2Int(-2, -3));
}

} // namespace
