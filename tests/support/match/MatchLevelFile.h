#pragma once

// Level files of the match fixture: the official level "first-steps" as the build wrote it, and any level
// record written to a level file and read back, so that every level the fixture builds has gone through the
// game's level file reader.

#include "level/ChunkSave.h"
#include "level/TileSave.h"
#include "level/UserLevelData.h"
#include "level/UserLevelSerializer.h"
#include "level/UserSpawnPointSave.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Vantrel::Engine::Testing
{

class MatchLevelFile final
{
public:
    MatchLevelFile() = delete;

    // The level record of a level file; std::runtime_error naming the file when it does not read.
    static std::shared_ptr<UserLevelEditor::UserLevelData> Read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        if (!in)
        {
            throw std::runtime_error("cannot open the level file " + file.string());
        }
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        auto level = UserLevelEditor::UserLevelSerializer::DeserializeLevel(bytes);
        if (!level)
        {
            throw std::runtime_error("the level file " + file.string() + " does not read");
        }
        return std::make_shared<UserLevelEditor::UserLevelData>(std::move(*level));
    }

    static void Write(const UserLevelEditor::UserLevelData& level, const std::filesystem::path& file)
    {
        const std::vector<std::uint8_t> bytes = UserLevelEditor::UserLevelSerializer::Serialize(level);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
        {
            throw std::runtime_error("cannot write the level file " + file.string());
        }
    }

    // The record as a level file in the folder reads it back.
    static std::shared_ptr<UserLevelEditor::UserLevelData>
    RoundTrip(const UserLevelEditor::UserLevelData& level, const std::filesystem::path& folder)
    {
        const std::filesystem::path file = folder / "match-level.km";
        Write(level, file);
        return Read(file);
    }

    // A straight run of block tiles of the first theme from column `fromX` to `toX` whose top face is at
    // y = 0, with one spawn point of four places one cell apart from x = 0.5 and nothing else: a plain floor
    // for tests that place their own objects.
    static std::shared_ptr<UserLevelEditor::UserLevelData> FlatRun(int fromX = -30, int toX = 169)
    {
        using namespace UserLevelEditor;
        auto level = std::make_shared<UserLevelData>();
        level->ThemeID = 1;
        level->ModeType = Data::ModeType::Main;
        level->DeadZoneOn = true;
        std::vector<ChunkSave> chunks;
        for (int x = fromX; x <= toX; ++x)
        {
            const std::size_t chunk = static_cast<std::size_t>((x - fromX) / 25);
            if (chunk >= chunks.size())
            {
                chunks.emplace_back();
                chunks.back().ChunkGrid = Grid(static_cast<std::int32_t>(chunk), 0);
            }
            TileSave tile;
            tile.ID = 1;
            tile.Grid = Grid(x, -1);
            tile.TileType = TileBlockType::Block;
            chunks.back().TileSaves->push_back(tile);
        }
        level->ChunkSaves = chunks;
        UserSpawnPointSave spawn;
        spawn.Grid = Grid(0, 0);
        spawn.SubPoints = GridArray{Grid(0, 0), Grid(1, 0), Grid(2, 0), Grid(3, 0)};
        level->SpawnPointSaves = std::vector<UserSpawnPointSave>{spawn};
        level->CheckPointSaves = std::vector<UserCheckPointSave>{};
        level->GoalAreaSaves = std::vector<UserGoalAreaSave>{};
        return level;
    }

    // The official first level: one spawn point of four places at the start, two checkpoints and the goal
    // on a straight run of tiles.
    static std::shared_ptr<UserLevelEditor::UserLevelData> FirstSteps()
    {
        return Read(std::filesystem::path(VANTREL_BUILT_LEVELS) / "first-steps.km");
    }
};

} // namespace Vantrel::Engine::Testing
