// Under a virtual display the GL renderer draws the level editor's world: the map limit's box and the
// painted floor through the editor's orthographic camera.
#include "platform/engine/Object.h"
#include "platform/render/Camera.h"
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

TEST(EditorWindow, TheEditorCameraShowsTheMapLimitBoxAndThePaintedFloor)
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
    auto* camera = Platform::Object::FindObjectOfType<Platform::Camera>();
    ASSERT_NE(camera, nullptr);
    camera->SetClearFlags(Platform::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kClearColour);
    scene.GameEngine().Step(1.0f / 60.0f);
    scene.GameEngine().Step(1.0f / 60.0f);
    renderer->Render();
    auto frame = renderer->CaptureFrame();
    ASSERT_NE(frame, nullptr);
    const char* binary = std::getenv("VANTREL_BINARY_DIR");
    const auto folder = binary != nullptr ? std::filesystem::path(binary) / "screenshots"
                                          : std::filesystem::temp_directory_path() / "vantrel-screenshots";
    ASSERT_TRUE(renderer->SaveScreenshot(folder / "editor_limit_and_floor.png", windowError)) << windowError;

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
    const Vector3 air = screenOf({93.5f, 4.5f, 0.0f});
    EXPECT_TRUE(Platform::Near(pixel(static_cast<int>(air.x), static_cast<int>(air.y)), kClearColour, 20));
}

} // namespace
