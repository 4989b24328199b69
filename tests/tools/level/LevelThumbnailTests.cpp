// The official level list's thumbnails: tiles and the race's marks at their cells, seen from the side with
// the level's lowest row at the bottom, and a level too wide for the picture drawn smaller rather than cut
// off.

#include "level/UserLevelData.h"
#include "tools/level/LevelThumbnail.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Vantrel::Tools
{
namespace
{

using namespace Engine::UserLevelEditor;
using Platform::Color32;

UserLevelData LevelOfTiles(const std::vector<Grid>& cells)
{
    UserLevelData level;
    std::vector<TileSave> tiles;
    for (const Grid& cell : cells)
    {
        tiles.push_back(TileSave{1, cell, Engine::TileBlockType::Block});
    }
    level.ChunkSaves = std::vector<ChunkSave>{ChunkSave{Grid(0, 0), tiles}};
    return level;
}

TEST(LevelThumbnailTest, MarksStandOverTilesWithTheLowestRowAtTheBottom)
{
    UserLevelData level = LevelOfTiles({Grid(-2, -1), Grid(-1, -1), Grid(0, -1)});
    UserSpawnPointSave spawn;
    spawn.Grid = Grid(-2, 0);
    level.SpawnPointSaves = std::vector<UserSpawnPointSave>{spawn};
    UserCheckPointSave checkPoint;
    checkPoint.Grid = Grid(-1, 1);
    level.CheckPointSaves = std::vector<UserCheckPointSave>{checkPoint};
    UserGoalAreaSave goal;
    goal.Grid = Grid(0, -1); // over a tile
    level.GoalAreaSaves = std::vector<UserGoalAreaSave>{goal};

    const Platform::Texture2D picture = LevelThumbnail::Draw(level);
    const int c = LevelThumbnail::kCellPixels;
    ASSERT_EQ(picture.Width(), 5 * c);
    ASSERT_EQ(picture.Height(), 5 * c);
    struct Case
    {
        const char* what;
        int column;
        int row; // counted from the bottom, margin included
        Platform::Color look;
    };
    const std::vector<Case> cases = {
        {"margin", 0, 0, LevelThumbnail::Sky},       {"first tile", 1, 1, LevelThumbnail::Tile},
        {"second tile", 2, 1, LevelThumbnail::Tile}, {"goal over the third tile", 3, 1, LevelThumbnail::Goal},
        {"spawn", 1, 2, LevelThumbnail::Spawn},      {"checkpoint", 2, 3, LevelThumbnail::CheckPoint},
        {"open sky", 3, 3, LevelThumbnail::Sky},     {"top margin", 2, 4, LevelThumbnail::Sky},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.what);
        for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{c - 1, c - 1}})
        {
            EXPECT_EQ(picture.GetPixel32(k.column * c + dx, k.row * c + dy), Color32(k.look));
        }
    }
}

TEST(LevelThumbnailTest, ALevelWiderThanThePictureIsDrawnSmallerAndWhole)
{
    const Platform::Texture2D picture = LevelThumbnail::Draw(LevelOfTiles({Grid(0, 0), Grid(2000, 0)}));
    EXPECT_EQ(picture.Width(), LevelThumbnail::kMaxWidth);
    ASSERT_GE(picture.Height(), 1);
    // Both tiles are there, at the two ends, with open sky between them.
    EXPECT_EQ(picture.GetPixel32(0, 0), Color32(LevelThumbnail::Tile));
    EXPECT_EQ(picture.GetPixel32(picture.Width() - 1, 0), Color32(LevelThumbnail::Tile));
    EXPECT_EQ(picture.GetPixel32(picture.Width() / 2, 0), Color32(LevelThumbnail::Sky));
}

TEST(LevelThumbnailTest, ALevelWithNothingToDrawIsASmallSky)
{
    const Platform::Texture2D picture = LevelThumbnail::Draw(UserLevelData());
    EXPECT_GT(picture.Width(), 0);
    for (int x = 0; x < picture.Width(); ++x)
    {
        EXPECT_EQ(picture.GetPixel32(x, picture.Height() / 2), Color32(LevelThumbnail::Sky));
    }
}

} // namespace
} // namespace Vantrel::Tools
