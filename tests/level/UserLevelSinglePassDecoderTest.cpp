// The one-pass reading of level files: the files our writer makes are taken in one pass and give the records
// the two passes give; files it does not take are left, with nothing given, to the two passes.

#include "LevelDecodeOutcome.h"
#include "LevelSamples.h"

#include "level/UserLevelSerializer.h"
#include "level/UserLevelSinglePassDecoder.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

using Testing::LevelDecodeOutcome;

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

TEST(UserLevelSinglePassDecoder, TakesTheWritersFilesAndGivesTheTwoPassRecords)
{
    const UserLevelSinglePassDecoder decoder;
    for (const auto& level : {UserLevelData{}, Testing::FullLevel(), TiledLevel(4)})
    {
        const auto bytes = UserLevelSerializer::Serialize(level);
        const auto taken = decoder.DecodeLevel(bytes);
        ASSERT_TRUE(taken.has_value());
        EXPECT_EQ(*taken, level);
        EXPECT_EQ(LevelDecodeOutcome::Decoded(bytes, false, UserLevelDecoder::Path::TwoPassesOnly).Level,
                  taken);
    }
    const auto meta = Testing::FullLevel().GetMetaData();
    const auto taken = decoder.DecodeMetaData(UserLevelSerializer::Serialize(meta));
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(*taken, meta);
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
