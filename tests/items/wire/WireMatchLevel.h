#pragma once

#include "level/TileSave.h"
#include "level/UserLevelData.h"
#include "level/WireSave.h"
#include "tests/support/match/MatchLevelFile.h"

#include <cstddef>
#include <memory>

namespace Vantrel::Engine::Testing
{

// A flat run of block tiles with its top at y = 0, a row of the theme's wire cells whose underside is at
// y = kWireBottom over x in [kWireLeft, kWireRight), and a ramp far from the start.
struct WireMatchLevel
{
    static constexpr int kWireBottom = 5;
    static constexpr int kWireLeft = -25;
    static constexpr int kWireRight = 40;

    static std::shared_ptr<UserLevelEditor::UserLevelData> Make()
    {
        using namespace UserLevelEditor;
        std::shared_ptr<UserLevelData> level = MatchLevelFile::FlatRun();
        for (int x = kWireLeft; x < kWireRight; ++x)
        {
            level->WireSaves->push_back(WireSave{0, Grid(x, kWireBottom)});
        }
        TileSave ramp;
        ramp.ID = 1;
        ramp.Grid = Grid(80, 0);
        ramp.TileType = TileBlockType::RampRight;
        (*level->ChunkSaves)[static_cast<std::size_t>((80 + 30) / 25)].TileSaves->push_back(ramp);
        return level;
    }
};

} // namespace Vantrel::Engine::Testing
