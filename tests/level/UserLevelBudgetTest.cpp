// The stream reader's value budget leaves room for real levels: what the level writer produces stays within
// the part of the budget that grows with the stream, with no help from its fixed part.

#include "LevelSamples.h"

#include "level/UserLevelSerializer.h"
#include "platform/serial/NrbfReader.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

UserLevelData TiledLevel(int chunks)
{
    UserLevelData level = Testing::FullLevel();
    for (int c = 0; c < chunks; ++c)
    {
        ChunkSave chunk{Grid(c, 0), std::vector<TileSave>{}};
        for (int t = 0; t < 500; ++t)
        {
            chunk.TileSaves->push_back(
                TileSave{t % 7, Grid(t % 25, t / 25), static_cast<TileBlockType>(t % 5)});
        }
        level.ChunkSaves->push_back(std::move(chunk));
    }
    return level;
}

TEST(UserLevelBudget, RealLevelsReadWithoutTheFixedPartOfTheBudget)
{
    Platform::Serial::NrbfLimits limits;
    limits.ValueBudgetFixed = 0;
    for (const int chunks : {1, 20, 80})
    {
        const std::vector<std::uint8_t> bytes = UserLevelSerializer::Serialize(TiledLevel(chunks));
        EXPECT_NO_THROW((void)Platform::Serial::NrbfReader(limits).Read(bytes)) << chunks << " chunks";
    }
    const std::vector<std::uint8_t> full = UserLevelSerializer::Serialize(Testing::FullLevel());
    EXPECT_NO_THROW((void)Platform::Serial::NrbfReader(limits).Read(full));
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
