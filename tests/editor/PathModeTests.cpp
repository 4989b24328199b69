/*
 * Drives the path tool with scripted taps and panel answers, then compares the node list, the
 * tool's mode and the platform's saved path with the expected ones. Each case builds its own
 * PathBench, which places and selects a platform before entering path mode, so no nodes carry
 * over. A tap opens a choice, and the confirm, cancel, delete or move step after it settles that
 * choice. Leaving the mode empties the node list, and the platform's record is read after the
 * interaction placement has been confirmed.
 */
#include "tests/support/editor/EditorPointerDriver.h"
#include "tests/support/editor/EditorTestBench.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{

using namespace Vantrel::Engine::UserLevelEditor;
using Vantrel::Platform::Vector2Int;
using Vantrel::Tests::Editor::EditorPointerDriver;
using Vantrel::Tests::Editor::EditorTestBench;

// A new level with a moving platform at (4, 3), selected, and the path tool entered for it.
struct PathBench
{
    Vantrel::Platform::Engine Engine;
    EditorTestBench Bench;
    // Built from Engine and the controller inside Bench, so it has to stay declared after both:
    // members are initialised in declaration order.
    EditorPointerDriver Driver{Engine, *Bench};
    InteractionLevelPlacement* Platform = nullptr;

    PathBench()
    {
        Bench->StartNewLevel();
        Platform = Bench->CreateInteractionPlacement(InteractionType::MovingPlatform, {4, 3});
        // The record carries its own Grid besides the cell given at creation, so the cell is
        // written into this copy too. The visit compiles for each alternative of the variant,
        // which means every record type needs a Grid.
        AnyLevelSave record = *Bench->PreviewRecord(InteractionType::MovingPlatform);
        std::visit([&](auto& r) { r.Grid = {4, 3}; }, record);
        Bench->SetPlacementData(*Platform, record);
        // Selection comes before the mode change so that the path tool has a platform to open on.
        Bench->SelectInteraction(*Platform);
        Bench->SetEditorMode(UserLevelEditorMode::Path);
    }
    UserLevelEditorController& Editor() { return *Bench; }
    // Joins the cells in list order without separators, as in "(4,3)(6,3)", so one comparison
    // checks both content and order. No nodes give an empty string.
    std::string Nodes() const
    {
        std::string text;
        for (const PathEditorNodeData& node : Bench.Controller->PathNodes().Nodes())
        {
            text += "(" + std::to_string(node.Grid.x) + "," + std::to_string(node.Grid.y) + ")";
        }
        return text;
    }
    // Steps: "t x y" a tap on the cell, "c" confirm, "x" cancel, "d" delete, "m" move.
    void Run(const std::vector<std::string>& steps)
    {
        for (const std::string& step : steps)
        {
            // The first character alone picks the action. An empty step reads the string's
            // terminating null and ends in the default branch.
            switch (step[0])
            {
            case 't':
            {
                int x = 0;
                int y = 0;
                std::sscanf(step.c_str(), "t %d %d", &x, &y);
                Driver.MouseTap({x, y});
                break;
            }
            case 'c':
                Editor().ConfirmSelectNode();
                break;
            case 'x':
                Editor().CancelSelectNode();
                break;
            case 'd':
                Editor().DeleteSelectNode();
                break;
            case 'm':
                Editor().MoveSelectNode();
                break;
            default:
                // FAIL returns from the function, which is why Run must return void. The remaining
                // steps are dropped, but the calling test goes on to its own checks.
                FAIL() << step;
            }
        }
    }
};

TEST(EditorPathMode, TapsAndTheNodePanelEditThePathInOrder)
{
    struct Case
    {
        const char* Name;
        std::vector<std::string> Steps;
        const char* Nodes;
        PathEditorMode Mode;
    };
    // In the "touches wait" row the tap on (8,3) comes while (6,3) is still pending, so the
    // confirm adds (6,3). In the last row (6,3) is moved onto (4,3), and deleting the selected one
    // leaves the other on the same cell.
    const Case cases[] = {
        {"entering shows the platform's own cell", {}, "(4,3)", PathEditorMode::None},
        {"a tap on an empty cell offers a node", {"t 6 3"}, "(4,3)", PathEditorMode::Create},
        {"confirming appends it", {"t 6 3", "c"}, "(4,3)(6,3)", PathEditorMode::None},
        {"cancelling does not", {"t 6 3", "x"}, "(4,3)", PathEditorMode::None},
        {"a tap on a node selects it", {"t 6 3", "c", "t 6 3"}, "(4,3)(6,3)", PathEditorMode::Select},
        {"touches wait for the panel's answer", {"t 6 3", "t 8 3", "c"}, "(4,3)(6,3)", PathEditorMode::None},
        {"deleting a middle node joins its neighbours",
         {"t 6 3", "c", "t 8 3", "c", "t 6 3", "d"},
         "(4,3)(8,3)",
         PathEditorMode::None},
        {"the first node may go", {"t 4 3", "d"}, "", PathEditorMode::None},
        {"a move waits for the new cell and the confirm",
         {"t 6 3", "c", "t 6 3", "m", "t 6 6"},
         "(4,3)(6,3)",
         PathEditorMode::Move},
        {"a confirmed move", {"t 6 3", "c", "t 6 3", "m", "t 6 6", "c"}, "(4,3)(6,6)", PathEditorMode::None},
        {"two nodes on one cell, a tap selecting the first",
         {"t 6 3", "c", "t 6 3", "m", "t 4 3", "c", "t 4 3", "d"},
         "(4,3)",
         PathEditorMode::None},
    };
    for (const auto& c : cases)
    {
        PathBench bench;
        bench.Run(c.Steps);
        EXPECT_EQ(bench.Nodes(), c.Nodes) << c.Name;
        EXPECT_EQ(bench.Editor().PathNodes().Mode(), c.Mode) << c.Name;
    }
}

TEST(EditorPathMode, ADeletedNodesMarkerShowsTheNextNewNode)
{
    PathBench bench;
    bench.Run({"t 6 3", "c", "t 8 3", "c"});
    const auto& path = bench.Editor().PathNodes();
    // Stops the test here if the count is off, because the next line indexes the second node.
    ASSERT_EQ(path.Nodes().size(), 3u);
    // Copied as a number now, since the node itself is gone after the delete step.
    const int deleted = path.Nodes()[1].Marker;
    bench.Run({"t 6 3", "d", "t 9 5", "c"});
    EXPECT_EQ(path.Nodes().back().Marker, deleted);
    // Three nodes needed three markers; the delete freed one and the new node at (9,5) took it, so
    // a fourth was not made.
    EXPECT_EQ(path.MarkerCount(), 3);
    // Leaving puts every marker back; coming back reuses them.
    bench.Editor().ExitPathMode();
    EXPECT_EQ(path.StandByMarkers().size(), 3u);
    bench.Editor().SetEditorMode(UserLevelEditorMode::Path);
    EXPECT_EQ(path.MarkerCount(), 3);
}

TEST(EditorPathMode, LeavingHandsThePathToThePlatformThroughThePanelsConfirm)
{
    struct Case
    {
        const char* Name;
        std::vector<std::string> Steps;
        std::vector<Vector2Int> Path;
    };
    const Case cases[] = {
        {"two nodes added", {"t 6 3", "c", "t 6 6", "c"}, {{4, 3}, {6, 3}, {6, 6}}},
        {"every node deleted", {"t 4 3", "d"}, {}},
    };
    for (const auto& c : cases)
    {
        PathBench bench;
        bench.Run(c.Steps);
        bench.Editor().ExitPathMode();
        EXPECT_EQ(bench.Editor().EditorMode(), UserLevelEditorMode::Interaction) << c.Name;
        EXPECT_TRUE(bench.Editor().PathNodes().Nodes().empty()) << c.Name;
        bench.Editor().ConfirmInteractionPlacement();
        const AnyLevelSave data = bench.Platform->GetData();
        // The platform's own cell is the first entry of the path, so two added nodes give three
        // cells, while deleting that first node gives an empty path.
        EXPECT_EQ(std::get<MovingPlatformLevelSave>(data).PathInfos, c.Path) << c.Name;
        // Entering again shows the path the platform has now.
        bench.Editor().SetEditorMode(UserLevelEditorMode::Path);
        // An empty path still opens with one node, hence the lower bound: saved paths of 3 and 0
        // cells open with 3 and 1 nodes.
        EXPECT_EQ(bench.Editor().PathNodes().Nodes().size(), std::max<std::size_t>(c.Path.size(), 1))
            << c.Name;
    }
}

} // namespace
