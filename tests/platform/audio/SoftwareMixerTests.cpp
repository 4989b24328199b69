/*
 * Tests SoftwareMixer alone, without an engine or a device. Voices are made first, started with a
 * clip and then adjusted by id; time moves either through Advance, which yields no samples, or
 * through Mix, which fills an interleaved stereo buffer and moves the voices by that buffer's
 * length. State is read back to check positions and whether a voice still runs or exists.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoftwareMixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Vantrel::Platform::AudioClip;
using Vantrel::Platform::SoftwareMixer;

namespace
{

// The sample count is frames times channels, so 1000 stereo frames need 2000 values. The
// constructor takes channels and rate ahead of the samples, unlike AudioClip::Create, which takes
// the length first.
std::shared_ptr<AudioClip> Constant(float value, int frames, int channels, int rate)
{
    return std::make_shared<AudioClip>(
        "c", channels, rate, std::vector<float>(static_cast<std::size_t>(frames * channels), value));
}

TEST(SoftwareMixerTest, AdvanceEndsAVoiceAtItsClipLength)
{
    SoftwareMixer mixer(48000);
    const auto voice = mixer.CreateVoice();
    mixer.Start(voice, AudioClip::Create("one", 1000, 1, 1000)); // 1 s
    for (int i = 0; i < 9; ++i)
    {
        mixer.Advance(0.1f);
    }
    EXPECT_TRUE(mixer.State(voice).running);
    EXPECT_NEAR(mixer.State(voice).position, 0.9, 1e-6);
    mixer.Advance(0.1f);
    EXPECT_FALSE(mixer.State(voice).running);
    // Reaching the end stops a voice but does not remove it; its id stays valid until RemoveVoice.
    EXPECT_TRUE(mixer.State(voice).exists);
}

TEST(SoftwareMixerTest, PitchDelayPauseAndLoopMoveTheVoiceAsTheyShould)
{
    struct Case
    {
        const char* what;
        float pitch;
        double delay;
        bool loop;
        bool pauseFirstHalf;
        // After 1.5 s in steps of 0.25 s.
        bool running;
        double position;
    };
    // Six steps of 0.25 s give 1.5 s on a 1 s clip. Pitch 0.5 covers 0.75 s of it, a 1 s delay
    // leaves 0.5 s, and looping wraps 1.5 to 0.5. Voices that have ended report position 0. A step
    // of 0.25 is exact in binary, so no rounding blurs the ends.
    const Case cases[] = {
        {"plain 1 s clip has ended", 1.0f, 0.0, false, false, false, 0.0},
        {"half speed is at 0.75", 0.5f, 0.0, false, false, true, 0.75},
        {"double speed ended early", 2.0f, 0.0, false, false, false, 0.0},
        {"delay of 1 s played 0.5", 1.0f, 1.0, false, false, true, 0.5},
        {"looping wrapped to 0.5", 1.0f, 0.0, true, false, true, 0.5},
        {"paused for 0.75 played 0.75", 1.0f, 0.0, false, true, true, 0.75},
    };
    for (const Case& c : cases)
    {
        SoftwareMixer mixer(48000);
        const auto voice = mixer.CreateVoice();
        mixer.Start(voice, AudioClip::Create("one", 4800, 1, 4800), c.delay);
        mixer.SetPitch(voice, c.pitch);
        mixer.SetLoop(voice, c.loop);
        mixer.SetPaused(voice, c.pauseFirstHalf);
        for (int i = 0; i < 6; ++i)
        {
            // Three steps, or 0.75 s, have passed in silence by now, leaving 0.75 s to play.
            if (i == 3)
            {
                mixer.SetPaused(voice, false);
            }
            mixer.Advance(0.25);
        }
        const auto state = mixer.State(voice);
        EXPECT_EQ(state.running, c.running) << c.what;
        EXPECT_NEAR(state.position, c.position, 1e-6) << c.what;
    }
}

TEST(SoftwareMixerTest, MixAddsVoicesWithTheirGainsAndMonoFillsBothChannels)
{
    SoftwareMixer mixer(1000);
    const auto mono = mixer.CreateVoice();
    const auto stereo = mixer.CreateVoice();
    mixer.Start(mono, Constant(0.5f, 1000, 1, 1000));
    mixer.SetGains(mono, 1.0f, 0.5f);
    mixer.Start(stereo, Constant(0.1f, 1000, 2, 1000));
    mixer.SetGains(stereo, 0.0f, 1.0f);
    // The buffer starts at 9 to show that Mix overwrites old content instead of adding to it.
    std::vector<float> out(20, 9.0f);
    mixer.Mix(out);
    for (std::size_t i = 0; i < out.size(); i += 2)
    {
        EXPECT_FLOAT_EQ(out[i], 0.5f);
        // On the right, the mono voice gives 0.5 * 0.5 = 0.25 and the stereo voice 0.1 * 1.0. On
        // the left, the stereo gain of 0 leaves the mono 0.5 alone.
        EXPECT_FLOAT_EQ(out[i + 1], 0.25f + 0.1f);
    }
    mixer.SetMasterGain(0.5f);
    mixer.Mix(out);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    // Twenty floats are 10 stereo frames, 10 ms at 1000 Hz; two Mix calls make 0.02 s.
    EXPECT_NEAR(mixer.State(mono).position, 0.02, 1e-9);
}

TEST(SoftwareMixerTest, MixEndsAVoiceMidBufferAndLeavesSilenceAfterIt)
{
    SoftwareMixer mixer(1000);
    const auto voice = mixer.CreateVoice();
    mixer.Start(voice, Constant(1.0f, 3, 1, 1000));
    std::vector<float> out(10);
    mixer.Mix(out);
    // The clip has 3 frames and the buffer 5. Index 4 is the left sample of the clip's last frame,
    // index 6 that of the first frame after it.
    EXPECT_FLOAT_EQ(out[4], 1.0f);
    EXPECT_FLOAT_EQ(out[6], 0.0f);
    EXPECT_FALSE(mixer.State(voice).running);
    EXPECT_EQ(mixer.RunningVoiceCount(), 0u);
}

TEST(SoftwareMixerTest, MixAndAdvanceAgreeOnWhereAVoiceIs)
{
    SoftwareMixer mixed(48000);
    SoftwareMixer silent(48000);
    const auto a = mixed.CreateVoice();
    const auto b = silent.CreateVoice();
    // Two seconds at 44100 Hz in a 48000 Hz mixer, so the voice also has to be resampled while its
    // pitch is 1.5.
    auto clip = Constant(0.2f, 44100 * 2, 2, 44100);
    mixed.Start(a, clip, 0.01);
    silent.Start(b, clip, 0.01);
    mixed.SetPitch(a, 1.5f);
    silent.SetPitch(b, 1.5f);
    // 480 stereo frames last 10 ms at 48000 Hz, the same time as one Advance(0.01) below. After 50
    // rounds both voices should stand near (0.5 - 0.01) * 1.5 = 0.735 s, well before the clip
    // ends.
    std::vector<float> out(2 * 480);
    for (int i = 0; i < 50; ++i)
    {
        mixed.Mix(out);
        silent.Advance(0.01);
    }
    EXPECT_NEAR(mixed.State(a).position, silent.State(b).position, 1e-4);
}

TEST(SoftwareMixerTest, RemovedVoicesAreForgottenAndIdsAreNotReused)
{
    SoftwareMixer mixer;
    const auto first = mixer.CreateVoice();
    mixer.RemoveVoice(first);
    EXPECT_FALSE(mixer.State(first).exists);
    // A fresh id after a removal means that a stale id cannot reach a later voice.
    const auto second = mixer.CreateVoice();
    EXPECT_NE(first, second);
    EXPECT_EQ(mixer.VoiceCount(), 1u);
    mixer.Start(12345, AudioClip::Create("x", 10, 1, 10)); // unknown: ignored
    EXPECT_EQ(mixer.VoiceCount(), 1u);
}

} // namespace
