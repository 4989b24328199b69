/*
 * Checks MD5 digests against known values and against each other across the whole-buffer, file and
 * piecewise routes, then checks Base64 both ways. Text inputs pass through one helper that views
 * them as bytes.
 */
#include "platform/serial/Md5.h"
#include "platform/serial/Base64.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace Vantrel::Platform::Serial
{
namespace
{

// The span does not own its bytes, so the text must outlive it.
std::span<const std::uint8_t> Bytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(Md5, GivesTheKnownDigestsInBase64)
{
    EXPECT_EQ(Md5::Base64Of(Bytes("")), "1B2M2Y8AsgTpgAmY7PhCfg==");
    EXPECT_EQ(Md5::Base64Of(Bytes("abc")), "kAFQmDzST7DWlj99KOF/cg==");
    EXPECT_EQ(Md5::Base64Of(Bytes("The quick brown fox jumps over the lazy dog")),
              "nhB9nTcrtoJr2B01QqQZ1g==");
}

TEST(Md5, StreamsFilesInPiecesToTheSameDigest)
{
    // The process id keeps test processes running at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("vantrel_md5_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::vector<std::uint8_t> data(200'000);
    std::mt19937 random(7);
    for (auto& b : data)
        b = static_cast<std::uint8_t>(random());
    const auto path = dir / "blob.bin";
    // The temporary stream closes at the end of this statement, so the data is flushed before the
    // file is hashed.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    EXPECT_EQ(Md5::Base64OfFile(path), Md5::Base64Of(data));
    Md5 pieces;
    // 1000 is 15 blocks of 64 plus 40 bytes, so a partial block must carry over into the next
    // update.
    pieces.Update(std::span(data).first(1000));
    pieces.Update(std::span(data).subspan(1000));
    EXPECT_EQ(pieces.Final(), Md5::Of(data));
    EXPECT_THROW(pieces.Final(), std::logic_error);
    EXPECT_THROW(Md5::OfFile(dir / "missing.bin"), std::filesystem::filesystem_error);
    std::filesystem::remove_all(dir);
}

TEST(Base64, RoundTripsAndRefusesMalformedText)
{
    // Lengths 0 to 6 cover endings with no, one and two padding characters.
    for (std::string text : {"", "f", "fo", "foo", "foob", "fooba", "foobar"})
    {
        const std::string encoded = Base64::Encode(Bytes(text));
        const auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), text);
    }
    EXPECT_EQ(Base64::Encode(Bytes("foobar")), "Zm9vYmFy");
    // Refused in turn: a length that is not a multiple of four, a character outside the alphabet,
    // and padding before the end.
    EXPECT_FALSE(Base64::Decode("Zm9").has_value());
    EXPECT_FALSE(Base64::Decode("Zm9v!A==").has_value());
    EXPECT_FALSE(Base64::Decode("Zg==Zm9v").has_value());
}

} // namespace
} // namespace Vantrel::Platform::Serial
