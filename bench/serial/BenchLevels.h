/*
 * Builds one fixed level in memory, with nothing random in it, so that benchmarks which encode,
 * decode or compare it work on equal content. The tiles fill columns and rows 0 to 99, chunk by
 * chunk, and the interactions then go in rows 101 to 105, below no tile's row number.
 */
#pragma once

// The large level the serial benchmarks share: 10,000 tiles in 20 chunks and 500 interactions.

#include "level/UserLevelData.h"

namespace Vantrel::Bench
{

class BenchLevels
{
public:
    static Engine::UserLevelEditor::UserLevelData LargeLevel()
    {
        using namespace Vantrel::Engine;
        using namespace Vantrel::Engine::UserLevelEditor;
        // The lists are filled through -> without being set first, so a default UserLevelData has
        // to hold them already.
        UserLevelData level;
        level.Name = "Large";
        level.CreatorId = "bench";
        level.CreatorTag = "bench";
        // 100 x 100 tiles in chunks of 25 x 20.
        for (int cy = 0; cy < 5; ++cy)
        {
            for (int cx = 0; cx < 4; ++cx)
            {
                ChunkSave chunk{Grid(cx, cy), std::vector<TileSave>{}};
                for (int y = 0; y < 20; ++y)
                {
                    for (int x = 0; x < 25; ++x)
                    {
                        // Chunk (1, 2) with x = 3 and y = 4 gives ID 7 % 7 = 0, grid (25 + 3, 40 +
                        // 4) = (28, 44) and block type 3.
                        chunk.TileSaves->push_back(TileSave{(x + y) % 7, Grid(cx * 25 + x, cy * 20 + y),
                                                            static_cast<TileBlockType>(x % 5)});
                    }
                }
                level.ChunkSaves->push_back(std::move(chunk));
            }
        }
        // Each pass adds one of the five kinds, which makes 5 x 100 = 500 interactions.
        for (int i = 0; i < 100; ++i)
        {
            UserItemBoxSave box;
            box.Grid = Grid(i, 101);
            level.ItemBoxSaves->push_back(box);
            UserCheckPointSave check;
            check.Grid = Grid(i, 102);
            level.CheckPointSaves->push_back(check);
            UserMovingPlatformSave moving;
            moving.Grid = Grid(i, 103);
            moving.PathInfos = std::vector<Grid>{Grid(i, 103), Grid(i, 110)};
            level.MovingPlatformSaves->push_back(moving);
            UserWindmillSave windmill;
            windmill.Grid = Grid(i, 104);
            level.WindmillSaves->push_back(windmill);
            UserSpawnPointSave spawn;
            spawn.Grid = Grid(i, 105);
            level.SpawnPointSaves->push_back(spawn);
        }
        return level;
    }
};

} // namespace Vantrel::Bench
