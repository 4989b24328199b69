// Under a virtual display the GL renderer draws the level editor's world: the map limit's box, the painted
// floor and the object tool's ghost through the editor's orthographic camera, under the window's crosshair.
#include "platform/engine/Object.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/PointerCursor.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlRenderer.h"
#include "tests/platform/render/gl/WindowTestSupport.h"
#include "tests/support/editor/EditorSceneWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace
{

using namespace Vantrel::Engine::UserLevelEditor;
namespace Platform = Vantrel::Platform;
using Platform::Color;
using Platform::Color32;
using Platform::Vector3;

const Color kClearColour(0.05f, 0.05f, 0.3f, 1.0f);

TEST(EditorWindow, TheEditorCameraShowsTheMapLimitBoxThePaintedFloorAndAGhost)
{
    REQUIRE_WINDOW(window);
    auto renderer = Platform::GlRenderer::Create(*window, windowError);
    ASSERT_NE(renderer, nullptr) << windowError;

    Vantrel::Tests::Editor::EditorSceneWorld scene;
    UserLevelEditorBehaviour& editor = scene.World("1", Vantrel::Tests::Editor::kMeadowPieceTemplates);
    scene.LoadAsTheSceneDoes(editor);
    UserLevelEditorController& controller = *editor.Controller();
    // A floor row beside the right edge of the map limit (100 cells wide, the box's edge at x = 100).
    ASSERT_TRUE(controller.ConfirmBlockPlacement(TileType::Block, {90, 0}, {97, 0}));
    controller.Camera().SetPivot({95.0f, 0.0f, 0.0f});
    // The object tool hovering over an empty cell above the floor, the spawn point chosen.
    controller.SetEditorMode(UserLevelEditorMode::Interaction);
    controller.SetInteractionType(InteractionType::SpawnPoint);
    auto* camera = Platform::Object::FindObjectOfType<Platform::Camera>();
    ASSERT_NE(camera, nullptr);
    camera->SetClearFlags(Platform::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kClearColour);
    scene.GameEngine().Step(1.0f / 60.0f); // the camera takes the pivot
    Platform::InputSystem& input = Platform::InputSystem::Of(scene.GameEngine());
    input.SetMousePresent(true);
    const Vector3 hovered =
        controller.Camera().WorldToScreen(controller.GridGeometry().GetCellCenter({93, 3}));
    input.MoveMouse({hovered.x, hovered.y});
    scene.GameEngine().Step(1.0f / 60.0f);
    scene.GameEngine().Step(1.0f / 60.0f);
    ASSERT_EQ(controller.GhostCell(), Platform::Vector2Int(93, 3));
    EXPECT_EQ(Platform::PointerCursor::Current(), Platform::CursorShape::Crosshair);
    renderer->Render();
    auto frame = renderer->CaptureFrame();
    ASSERT_NE(frame, nullptr);
    const char* binary = std::getenv("VANTREL_BINARY_DIR");
    const auto folder = binary != nullptr ? std::filesystem::path(binary) / "screenshots"
                                          : std::filesystem::temp_directory_path() / "vantrel-screenshots";
    ASSERT_TRUE(renderer->SaveScreenshot(folder / "editor_limit_floor_ghost.png", windowError))
        << windowError;

    const auto screenOf = [&](const Vector3& world) { return camera->WorldToScreenPoint(world); };
    const auto pixel = [&](int x, int y) { return frame->GetPixel32(x, y); };
    // The limit's edge: some pixel across it, a few either side, has the limit's colour.
    const Vector3 edge = screenOf({100.0f, 0.0f, 0.0f});
    bool limitSeen = false;
    for (int dx = -4; dx <= 4 && !limitSeen; ++dx)
    {
        limitSeen = Platform::Near(pixel(static_cast<int>(edge.x) + dx, static_cast<int>(edge.y)),
                                   Color(1.0f, 0.35f, 0.2f, 1.0f), 60);
    }
    EXPECT_TRUE(limitSeen) << "no limit-coloured pixel across x = 100";
    // The floor's tops are the grass style (lit, so compared by hue); the air above them is the clear colour.
    const Vector3 top = screenOf({93.5f, 0.5f, 0.0f});
    const Color32 grass = pixel(static_cast<int>(top.x), static_cast<int>(top.y));
    EXPECT_FALSE(Platform::Near(grass, kClearColour, 20));
    EXPECT_GT(grass.g, grass.r);
    EXPECT_GT(grass.g, grass.b);
    // The ghost: the spawn point's blue marker on the hovered cell.
    const Vector3 ghostAt = screenOf({93.5f, 3.5f, 0.0f});
    const Color32 ghost = pixel(static_cast<int>(ghostAt.x), static_cast<int>(ghostAt.y));
    EXPECT_FALSE(Platform::Near(ghost, kClearColour, 20));
    EXPECT_GT(ghost.b, ghost.r);
    EXPECT_GT(ghost.g, ghost.r);
    const Vector3 air = screenOf({93.5f, 6.5f, 0.0f});
    EXPECT_TRUE(Platform::Near(pixel(static_cast<int>(air.x), static_cast<int>(air.y)), kClearColour, 20));
}

} // namespace
