#include "tests/levelobjects/build/LevelSpawnerTestSupport.h"
#include "tests/platform/render/gl/WindowTestSupport.h"

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlRenderer.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Color;
using Platform::Color32;
using Platform::Vector3;

const Color kClear(0.05f, 0.05f, 0.3f, 1.0f);

UserLevelData TwoStyleFloor()
{
    UserLevelData level;
    level.ThemeID = 1;
    ChunkSave chunk;
    chunk.ChunkGrid = Grid(0, 0);
    for (int x = 0; x < 12; ++x)
    {
        TileSave tile;
        tile.ID = x < 6 ? 0 : 1; // Block, then Grass
        tile.Grid = Grid(x, 0);
        chunk.TileSaves->push_back(tile);
    }
    level.ChunkSaves = std::vector<ChunkSave>{chunk};
    return level;
}

// Under a virtual display, the merged tiles of a built level are what shows: the tiles' own renderers are
// gone, and each material's merged mesh draws its tiles in its colour.
TEST_F(LevelSpawnerTest, ABuiltLevelShowsItsMergedTiles)
{
    REQUIRE_WINDOW(window);
    auto renderer = Platform::GlRenderer::Create(*window, windowError);
    ASSERT_NE(renderer, nullptr) << windowError;

    LevelSpawner& spawner = MakeSpawner();
    ASSERT_EQ(Build(spawner, TwoStyleFloor()), "");
    for (const auto* mesh : Platform::MeshRenderer::All())
    {
        EXPECT_EQ(mesh->gameObject().Name().rfind("Tile", 0), std::string::npos)
            << "a tile kept its renderer";
    }
    Platform::GameObject& eye = Platform::GameObject::Create("Eye");
    eye.transform().SetPosition(Vector3(6, 1.5f, -12));
    auto& camera = eye.AddComponent<Platform::Camera>();
    camera.SetClearFlags(Platform::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(kClear);
    Step(1);
    renderer->Render();
    auto frame = renderer->CaptureFrame();
    ASSERT_NE(frame, nullptr);
    const char* binary = std::getenv("VANTREL_BINARY_DIR");
    const auto folder = binary != nullptr ? std::filesystem::path(binary) / "screenshots"
                                          : std::filesystem::temp_directory_path() / "vantrel-screenshots";
    ASSERT_TRUE(renderer->SaveScreenshot(folder / "level_merged_tiles.png", windowError)) << windowError;

    const auto at = [&](const Vector3& world)
    {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        return frame->GetPixel32(static_cast<int>(screen.x), static_cast<int>(screen.y));
    };
    // The front faces of a block tile and a grass tile (lit, so compared by hue), and the sky above them.
    const Color32 block = at(Vector3(2.5f, 0.5f, -1.25f));
    const Color32 grass = at(Vector3(9.5f, 0.5f, -1.25f));
    const Color32 above = at(Vector3(6.0f, 4.0f, -1.25f));
    EXPECT_FALSE(Platform::Near(block, kClear, 20));
    EXPECT_GT(block.r, block.g);
    EXPECT_GT(block.g, block.b);
    EXPECT_GT(grass.g, grass.r);
    EXPECT_GT(grass.g, grass.b);
    // The theme's backdrop stands behind the level.
    EXPECT_FALSE(Platform::Near(above, kClear, 20));
    EXPECT_GT(above.b, above.r);
}

} // namespace
} // namespace Vantrel::Engine::Testing
