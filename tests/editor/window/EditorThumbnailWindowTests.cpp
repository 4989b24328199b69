// Under a virtual display the GL renderer draws a level's save thumbnail through the editor's camera: the
// level's tiles where the editor view holds them, the clear colour above, 455 x 256 pixels written as a
// 24-bit RGB file, and the camera given back as it was.
#include "editor/save/CameraThumbnailRenderer.h"
#include "editor/save/EditorLevelSave.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageCodec.h"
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

const Platform::Color kThumbnailClear(0.05f, 0.3f, 0.05f, 1.0f);

TEST(EditorThumbnailWindow, TheThumbnailShowsTheLevelsTilesAndGivesTheCameraBack)
{
    REQUIRE_WINDOW(window);
    auto renderer = Platform::GlRenderer::Create(*window, windowError);
    ASSERT_NE(renderer, nullptr) << windowError;

    Vantrel::Tests::Editor::EditorSceneWorld scene;
    UserLevelEditorBehaviour& editor = scene.World("1", Vantrel::Tests::Editor::kMeadowPieceTemplates);
    scene.LoadAsTheSceneDoes(editor);
    UserLevelEditorController& controller = *editor.Controller();
    // A wide block of tiles below the view's centre.
    ASSERT_TRUE(controller.ConfirmBlockPlacement(TileType::Block, {-12, -6}, {12, -2}));
    controller.Camera().SetPivot({0.0f, 0.0f, 0.0f});
    scene.GameEngine().Step(1.0f / 60.0f);
    scene.GameEngine().Step(1.0f / 60.0f);
    auto* camera = Platform::Object::FindObjectOfType<Platform::Camera>();
    ASSERT_NE(camera, nullptr);
    const bool wasOrthographic = camera->Orthographic();
    const Platform::Vector3 cameraAt = camera->gameObject().Transform().Position();
    const int mask = camera->CullingMask();

    CameraThumbnailRenderer drawer(*camera,
                                   [&]
                                   {
                                       renderer->Render();
                                       return renderer->CaptureFrame();
                                   });
    EditorLevelSave save(controller, drawer);
    LevelThumbnailView view = save.ThumbnailView();
    view.ClearColor = kThumbnailClear;
    Platform::Task<std::vector<Platform::Color32>> drawn = drawer.Render(view);
    ASSERT_TRUE(drawn.IsCompleted());
    const std::vector<Platform::Color32> pixels = drawn.GetResult();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(455 * 256));

    EXPECT_EQ(camera->Orthographic(), wasOrthographic);
    EXPECT_EQ(camera->CullingMask(), mask);
    EXPECT_EQ(camera->gameObject().Transform().Position(), cameraAt);

    const auto at = [&](int x, int y)
    { return pixels[static_cast<std::size_t>(y) * 455 + static_cast<std::size_t>(x)]; };
    // The view is 2 x orthographic size high at the level's plane: the tiles' rows -6 to -2 lie in its lower
    // part, the rows above the centre hold nothing.
    const float halfHeight = controller.Camera().OrthographicSize();
    const int tileRow = static_cast<int>((0.5f + (-3.5f / (2.0f * halfHeight))) * 256.0f);
    int tilePixels = 0;
    for (int x = 200; x < 255; ++x)
    {
        tilePixels += Platform::Near(at(x, tileRow), kThumbnailClear, 20) ? 0 : 1;
    }
    EXPECT_GT(tilePixels, 40) << "the tiles do not show at row " << tileRow;
    const int airRow = static_cast<int>((0.5f + (3.5f / (2.0f * halfHeight))) * 256.0f);
    for (int x = 200; x < 255; x += 5)
    {
        EXPECT_TRUE(Platform::Near(at(x, airRow), kThumbnailClear, 20)) << x << ", " << airRow;
    }

    const std::vector<std::uint8_t> png = Platform::ImageCodec::EncodePngRgb(455, 256, pixels);
    const char* binary = std::getenv("VANTREL_BINARY_DIR");
    const auto folder = binary != nullptr ? std::filesystem::path(binary) / "screenshots"
                                          : std::filesystem::temp_directory_path() / "vantrel-screenshots";
    std::filesystem::create_directories(folder);
    Platform::AtomicFile::Write(folder / "editor_save_thumbnail.png", png);
    Platform::ImageCodec::Image image;
    std::string error;
    ASSERT_TRUE(Platform::ImageCodec::Decode(png, image, error)) << error;
    EXPECT_EQ(image.channels, 3);
}

} // namespace
