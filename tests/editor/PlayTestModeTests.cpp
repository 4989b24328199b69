/*
 * Checks what switching between playing and editing does to the runners, the level's objects, the
 * pointer shape and the map limit lines. PlayTestLog receives both the direct play-test calls and
 * the phase events and writes them into one string, so their order across the two channels is
 * compared in one go. The tests switch with SetPlayMode and use the pointer driver for taps and
 * frames.
 */
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/render/Display.h"
#include "platform/render/PointerCursor.h"
#include "platform/render/ShapeList.h"
#include "platform/toolkit/EventBus.h"
#include "tests/support/editor/EditorPointerDriver.h"
#include "tests/support/editor/EditorTestBench.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace Vantrel::Engine::UserLevelEditor;
using Vantrel::Engine::GamePhase;
using Vantrel::Engine::GamePhaseChangedEvent;
using Vantrel::Tests::Editor::EditorPointerDriver;
using Vantrel::Tests::Editor::EditorTestBench;

// What the play-test's runners and the level's objects were told, in order.
struct PlayTestLog : IEditorPlayTest, Vantrel::Platform::EventListener<GamePhaseChangedEvent>
{
    std::string Log;

    // The bus calls back into this object, so the registration has to end with its lifetime; the
    // destructor undoes it.
    PlayTestLog() { Vantrel::Platform::EventBus::Register<GamePhaseChangedEvent>(*this); }
    ~PlayTestLog() override { Vantrel::Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this); }
    void SetControllable(bool controllable) override { Log += controllable ? "control " : "hold "; }
    void RespawnTestCharacters() override { Log += "respawn "; }
    void OnEvent(const GamePhaseChangedEvent& e) override
    {
        // Any other phase is logged as "? ", so an unexpected event spoils the comparison instead
        // of passing unseen.
        Log += e.Phase == GamePhase::Running       ? "Running "
               : e.Phase == GamePhase::RoundResult ? "RoundResult "
                                                   : "? ";
    }
};

TEST(EditorPlayTest, PlayStartsTheRunnersAndTheObjectsAndEditingRespawnsThem)
{
    Vantrel::Platform::Engine engine;
    EditorTestBench bench;
    PlayTestLog log;
    bench->SetPlayTest(&log);
    bench->StartNewLevel();
    bench->SetEditorMode(UserLevelEditorMode::Tile);
    EditorPointerDriver driver(engine, *bench);

    bench->SetPlayMode(UserEditorPlayMode::Game);
    EXPECT_EQ(bench->EditorMode(), UserLevelEditorMode::Select);
    // Starting play dropped the tool to Select. Tile is set again so that the tap below is refused
    // because of play mode and not for want of the tile tool.
    bench->SetEditorMode(UserLevelEditorMode::Tile);
    const int blocks = bench->GetTotalBlockCount();
    driver.MouseTap({6, 6}); // no editing while playing
    EXPECT_EQ(bench->GetTotalBlockCount(), blocks);
    Vantrel::Engine::UserLevelEditor::UserLevelEditorEvent::Trigger(UserLevelEditorEvent::E::Respawn);
    bench->SetPlayMode(UserEditorPlayMode::Editor);
    EXPECT_EQ(bench->EditorMode(), UserLevelEditorMode::Select);
    // Starting play logs "control Running", the triggered event the first "respawn", and the
    // return to editing the second one followed by "RoundResult". No "hold" is expected on the way
    // back.
    EXPECT_EQ(log.Log, "control Running respawn respawn RoundResult ");
    bench->SetEditorMode(UserLevelEditorMode::Tile);
    driver.MouseTap({6, 6});
    EXPECT_EQ(bench->GetTotalBlockCount(), blocks + 1);
}

TEST(EditorPlayTest, TheCursorFollowsTheToolAndIsTheArrowWhilePlayingAndAfterTheEditor)
{
    // Declared outside the inner block so that it outlives the bench: the last check reads the
    // cursor after the editor is gone.
    Vantrel::Platform::Display display;
    using Vantrel::Platform::CursorShape;
    using Vantrel::Platform::PointerCursor;
    {
        EditorTestBench bench;
        bench->SetEditorMode(UserLevelEditorMode::Tile);
        EXPECT_EQ(PointerCursor::Current(), CursorShape::Crosshair);
        bench->SetEditorMode(UserLevelEditorMode::Select);
        EXPECT_EQ(PointerCursor::Current(), CursorShape::Hand);
        bench->SetPlayMode(UserEditorPlayMode::Game);
        EXPECT_EQ(PointerCursor::Current(), CursorShape::Default);
        bench->SetPlayMode(UserEditorPlayMode::Editor);
        EXPECT_EQ(PointerCursor::Current(), CursorShape::Hand);
    }
    EXPECT_EQ(PointerCursor::Current(), CursorShape::Default);
}

TEST(EditorPlayTest, EveryEditingFrameDrawsTheMapLimit)
{
    Vantrel::Platform::Engine engine;
    EditorTestBench bench; // a limit of 50 x 25 cells
    EditorPointerDriver driver(engine, *bench);
    driver.Frame();
    const auto& shapes = Vantrel::Platform::ShapeList::Of(engine).Shapes();
    ASSERT_EQ(shapes.size(), 4u);
    // The limit counts cells to each side of the origin, so 50 x 25 gives a box from (-50, -25) to
    // (50, 25).
    EXPECT_EQ(shapes[0].Start, Vantrel::Platform::Vector3(-50, -25, 0));
    EXPECT_EQ(shapes[1].End, Vantrel::Platform::Vector3(50, 25, 0));
    bench->SetPlayMode(UserEditorPlayMode::Game);
    driver.Frame();
    // The test adds one line of its own, so the count is 1 when the box is gone and would be 5 if
    // the playing frame had drawn it.
    Vantrel::Platform::ShapeList::Of(engine).DrawLine({0, 0, 0}, {1, 0, 0}, {1, 1, 1, 1});
    EXPECT_EQ(Vantrel::Platform::ShapeList::Of(engine).Shapes().size(), 1u) << "no box while playing";
}

} // namespace
