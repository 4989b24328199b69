/*
 * Checks that audio bytes become interleaved float samples in the range from -1 to 1, and that bad
 * input is refused with a reason. The WAV cases are built in memory, so each expected sample can
 * be worked out by hand, while the Ogg case reads a fixture file and checks broad properties
 * because its compression is lossy. Decoding reports failure through a null clip and an error
 * text, whereas building a clip directly, or from content bytes, throws.
 */
#include "WavBytes.h"
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using Vantrel::Platform::AudioClip;

namespace
{

std::filesystem::path Fixture(const char* name)
{
    // CTest gives the source folder; run by hand, the fixtures sit beside this file.
    if (const char* root = std::getenv("VANTREL_SOURCE_DIR"))
    {
        return std::filesystem::path(root) / "tests/platform/audio/fixtures" / name;
    }
    // Uses the path the compiler was given for this source file, so it works only where that path
    // still leads to the source tree.
    return std::filesystem::path(__FILE__).parent_path() / "fixtures" / name;
}

TEST(AudioClipTest, SixteenBitMonoWavDecodesToFloatSamples)
{
    const auto bytes = MakeWav(1, 8000, 16, {0, 16384, -32768, 32767});
    std::string error;
    auto clip = AudioClip::Decode(bytes, "beep", error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->Name(), "beep");
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_EQ(clip->Samples(), 4);
    EXPECT_FLOAT_EQ(clip->Length(), 4.0f / 8000.0f);
    ASSERT_EQ(clip->Data().size(), 4u);
    EXPECT_FLOAT_EQ(clip->Data()[0], 0.0f);
    // 16384 / 32768 = 0.5. The tolerances accept either 32767 or 32768 as full scale.
    EXPECT_NEAR(clip->Data()[1], 0.5f, 1e-4f);
    EXPECT_NEAR(clip->Data()[2], -1.0f, 1e-4f);
    EXPECT_NEAR(clip->Data()[3], 1.0f, 1e-3f);
}

TEST(AudioClipTest, EightBitStereoWavKeepsItsChannelsInterleaved)
{
    // Unsigned 8-bit: 128 is silence.
    const auto bytes = MakeWav(2, 11025, 8, {128, 255, 0, 128});
    std::string error;
    auto clip = AudioClip::Decode(bytes, "pair", error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->Channels(), 2);
    // Counts per channel: four values in two channels make two samples, each a left and right
    // pair.
    EXPECT_EQ(clip->Samples(), 2);
    EXPECT_NEAR(clip->Data()[0], 0.0f, 1e-2f);
    // (255 - 128) / 128 is about 0.99, and the 0 that follows becomes -1.
    EXPECT_GT(clip->Data()[1], 0.9f);
    EXPECT_LT(clip->Data()[2], -0.9f);
}

TEST(AudioClipTest, OggVorbisFixtureDecodesWithItsRateAndLength)
{
    std::string error;
    auto clip = AudioClip::LoadFromFile(Fixture("tone_stereo_22050.ogg"), error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->Name(), "tone_stereo_22050");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
    // The fixture is a 440 Hz tone with the right channel inverted.
    float peak = 0.0f;
    // Sums left times right. With one channel inverted each product is zero or negative, so the
    // sum falls below zero; two equal channels would push it above.
    float correlation = 0.0f;
    for (int i = 0; i < clip->Samples(); ++i)
    {
        peak = std::max(peak, std::abs(clip->Data()[i * 2]));
        correlation += clip->Data()[i * 2] * clip->Data()[i * 2 + 1];
    }
    EXPECT_GT(peak, 0.2f);
    EXPECT_LT(correlation, 0.0f);
}

TEST(AudioClipTest, UnreadableBytesAreRefusedWithAReason)
{
    struct Case
    {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    auto truncatedWav = MakeWav(1, 8000, 16, {1, 2, 3, 4});
    // A plain PCM header alone takes 44 bytes, so the cut falls inside it and no sample data is
    // left.
    truncatedWav.resize(30);
    std::vector<std::uint8_t> brokenOgg = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 1, 2, 3};
    const Case cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"truncated wav", truncatedWav},
        {"broken ogg", brokenOgg},
    };
    for (const Case& c : cases)
    {
        // Fresh for each case, so a reason left by an earlier one cannot satisfy the check below.
        std::string error;
        EXPECT_EQ(AudioClip::Decode(c.bytes, "x", error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    EXPECT_THROW(AudioClip::FromContentBytes(brokenOgg), std::runtime_error);
}

TEST(AudioClipTest, BuiltClipsCheckTheirShape)
{
    EXPECT_THROW(AudioClip("a", 3, 44100, {}), std::invalid_argument);
    EXPECT_THROW(AudioClip("a", 2, 0, {}), std::invalid_argument);
    // Three values cannot be split into pairs for two channels.
    EXPECT_THROW(AudioClip("a", 2, 44100, {0.0f, 0.0f, 0.0f}), std::invalid_argument);
    auto silent = AudioClip::Create("quiet", 44100, 1, 44100);
    // 44100 samples at 44100 Hz in one channel last exactly one second.
    EXPECT_FLOAT_EQ(silent->Length(), 1.0f);
}

} // namespace
