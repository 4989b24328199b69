#pragma once

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A cell's neighbours as bits: a block bit and a ramp bit per compass direction, north first, clockwise.
enum class TilePattern : std::int32_t
{
    None = 0,
    BlockN = 1,
    RampN = 2,
    BlockNE = 4,
    RampNE = 8,
    BlockE = 16,
    RampE = 32,
    BlockSE = 64,
    RampSE = 128,
    BlockS = 256,
    RampS = 512,
    BlockSW = 1024,
    RampSW = 2048,
    BlockW = 4096,
    RampW = 8192,
    BlockNW = 16384,
    RampNW = 32768,
    All = 2147483647,
};

} // namespace Vantrel::Engine::UserLevelEditor
