// The level decoder against the stream reader and the document binding: every level file the tests and the
// build make, files laid out by other writers, and damaged streams give the same records, warnings and
// refusals on both paths.

#include "LevelDecodeExpectations.h"
#include "LevelSamples.h"

#include "platform/serial/NrbfWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

using Testing::ExpectSameDecoding;
using Testing::LevelDecodeOutcome;
using namespace Platform::Serial;

// Binary mode keeps line ending bytes unchanged. A file that cannot be opened gives an empty
// vector, not an error.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Adds the chunks to those the full level already has. Each gets 500 tiles in 20 rows of 25, and
// the last one, t = 499, has ID 2, cell (24, 19) and block type 4. The cells do not depend on c,
// so they repeat from chunk to chunk.
UserLevelData DecoderTiledLevel(int chunks)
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

TEST(UserLevelDecoder, EveryLevelFileGivesTheGenericRecords)
{
    std::size_t files = 0;
    for (const char* folder : {VANTREL_LEVEL_CORPUS, VANTREL_BUILT_LEVELS})
    {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
        {
            ExpectSameDecoding(ReadFile(entry.path()), entry.path().string());
            ++files;
        }
    }
    // Without a minimum count, empty folders would let the loop pass with nothing compared. The
    // count runs over both folders together.
    EXPECT_GE(files, 4u) << "the corpus and the built levels were not found";

    ExpectSameDecoding(UserLevelSerializer::Serialize(UserLevelData{}), "a new level");
    ExpectSameDecoding(UserLevelSerializer::Serialize(Testing::FullLevel()), "the full level");
    ExpectSameDecoding(UserLevelSerializer::Serialize(Testing::FullLevel().GetMetaData()),
                       "the full level's metadata");
    ExpectSameDecoding(UserLevelSerializer::Serialize(DecoderTiledLevel(20)), "a level of 10,000 tiles");
    // Agreement between two paths does not show that either is right, so the decoded records are
    // also held against the level they were written from.
    const auto decoded =
        LevelDecodeOutcome::Decoded(UserLevelSerializer::Serialize(Testing::FullLevel()), false);
    ASSERT_TRUE(decoded.Level.has_value());
    EXPECT_EQ(*decoded.Level, Testing::FullLevel());
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
