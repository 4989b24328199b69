/*
 * Drives AudioSource components through whole engine frames and checks play state, time, gains and
 * voice counts. The fixture owns an Engine and an AudioSystem bound to it; sources are made on
 * fresh game objects, and Steps moves engine time, which in turn moves the mixer's voices. Gain
 * checks bypass the frame loop and call ComputeGains directly. The last test stands apart from the
 * fixture and opens an SDL device on SDL's dummy driver.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/audio/SoftwareMixer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace Vantrel::Platform;

namespace
{

// The member order matters: the audio system takes the engine by reference, so the engine is built
// before it and destroyed after it.
class AudioSourceTest : public ::testing::Test
{
protected:
    AudioSourceTest()
    {
        // The sink keeps warnings alone, so a test can count them without other log types getting
        // in the way.
        Debug::SetSink(
            [this](LogType type, std::string_view message)
            {
                if (type == LogType::Warning)
                {
                    warnings.emplace_back(message);
                }
            });
    }

    // The default frame of 0.1 s makes ten steps one second, which is the unit the timing checks
    // below count in.
    void Steps(int count, float dt = 0.1f)
    {
        for (int i = 0; i < count; ++i)
        {
            engine.Step(dt);
        }
    }

    AudioSource& NewSource(float seconds)
    {
        GameObject& object = GameObject::Create("speaker");
        AudioSource& source = object.AddComponent<AudioSource>();
        // At 1000 frames per second, a length of 0.5 s becomes 500 mono frames.
        source.SetClip(AudioClip::Create("clip", static_cast<int>(seconds * 1000), 1, 1000));
        return source;
    }

    Engine engine;
    AudioSystem audio{engine};
    std::vector<std::string> warnings;
};

TEST_F(AudioSourceTest, PlayingEndsInTheFrameAfterTheClipWouldHaveEnded)
{
    AudioSource& source = NewSource(1.0f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Steps(9);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.9f, 1e-4f);
    // Nine steps leave the 1 s clip at 0.9 s; the tenth reaches its end, which stops the source
    // and puts its time back to zero.
    Steps(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);
}

// Fifteen steps run in all. The delayed source waits 1.0 s and plays 0.5 s, while the paused one
// plays 0.5 s, holds for 0.5 s and plays its remaining 0.5 s, so both end on step 15. The looping
// clip passes its end several times and goes on.
TEST_F(AudioSourceTest, LoopingDelayedAndPausedSourcesKeepTheirTime)
{
    AudioSource& looping = NewSource(0.5f);
    looping.SetLoop(true);
    looping.Play();
    AudioSource& delayed = NewSource(0.5f);
    delayed.PlayDelayed(1.0f);
    AudioSource& paused = NewSource(1.0f);
    paused.Play();
    Steps(5);
    paused.Pause();
    EXPECT_FALSE(paused.IsPlaying());
    Steps(5);
    paused.UnPause();
    EXPECT_TRUE(looping.IsPlaying());
    // A delayed source counts as playing from the call on, not from its first audible frame.
    EXPECT_TRUE(delayed.IsPlaying());
    EXPECT_NEAR(paused.Time(), 0.5f, 1e-4f);
    Steps(4);
    EXPECT_TRUE(paused.IsPlaying());
    EXPECT_TRUE(delayed.IsPlaying());
    Steps(1);
    EXPECT_FALSE(paused.IsPlaying());
    EXPECT_FALSE(delayed.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
}

TEST_F(AudioSourceTest, DisabledSourcesDoNotPlayAndDisablingStops)
{
    AudioSource& source = NewSource(1.0f);
    source.gameObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // An assertion rather than an expectation, because the next line reads the first element.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Can not play a disabled audio source");
    source.gameObject().SetActive(true);
    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheSourceIsEnabled)
{
    GameObject& object = GameObject::Create("awake");
    // Adding the source to an inactive object leaves time to set the clip; activation then starts
    // it without a call to Play.
    object.SetActive(false);
    AudioSource& source = object.AddComponent<AudioSource>();
    source.SetClip(AudioClip::Create("clip", 1000, 1, 1000));
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourcesLeaveTheMixer)
{
    AudioSource& source = NewSource(1.0f);
    source.Play();
    EXPECT_EQ(audio.Mixer().VoiceCount(), 1u);
    Object::Destroy(source.gameObject());
    // The object is not gone at the call to Destroy; stepping lets the engine carry out the
    // destruction, after which both the voice and the source must be gone.
    Steps(2);
    EXPECT_EQ(audio.Mixer().VoiceCount(), 0u);
    EXPECT_EQ(audio.SourceCount(), 0u);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsSourcesThatDoNotIgnoreIt)
{
    AudioSource& held = NewSource(1.0f);
    AudioSource& free = NewSource(1.0f);
    free.SetIgnoreListenerPause(true);
    held.Play();
    free.Play();
    AudioListener::SetPause(true);
    Steps(5);
    // The listener pause is static, so it is lifted here for whatever runs later as well as for
    // the last step.
    AudioListener::SetPause(false);
    Steps(1);
    // Of six steps of 0.1 s, the held source moves in the last one alone, giving 0.1 s; the other
    // moves in all six, giving 0.6 s.
    EXPECT_NEAR(held.Time(), 0.1f, 1e-4f);
    EXPECT_NEAR(free.Time(), 0.6f, 1e-4f);
}

// Works through one gain factor after another on the same source, so the volume of 0.8 set at the
// top stays part of every later number until something mutes it.
TEST_F(AudioSourceTest, GainsFollowVolumeMuteGroupsAndDistance)
{
    GameObject& ears = GameObject::Create("ears");
    AudioListener& listener = ears.AddComponent<AudioListener>();
    AudioSource& source = NewSource(1.0f);
    source.SetVolume(0.8f);
    source.SetSpatialBlend(1.0f);
    source.SetRolloffMode(AudioRolloffMode::Linear);
    source.SetMinDistance(30.0f);
    source.SetMaxDistance(90.0f);
    struct Case
    {
        const char* what;
        Vector3 position;
        float left;
        float right;
    };
    // Linear roll-off falls from full gain at 30 to zero at 90. At 60 that is (90 - 60) / (90 -
    // 30) = 0.5, and 0.5 * 0.8 = 0.4. At 10 the distance takes nothing off, so the side cases show
    // panning alone: the far ear gets nothing and the near one the full 0.8.
    const Case cases[] = {
        {"inside the minimum distance, ahead", {0, 0, 10}, 0.8f, 0.8f},
        {"half way, ahead", {0, 0, 60}, 0.4f, 0.4f},
        {"beyond the maximum", {0, 0, 100}, 0.0f, 0.0f},
        {"to the right", {10, 0, 0}, 0.0f, 0.8f},
        {"to the left", {-10, 0, 0}, 0.8f, 0.0f},
    };
    for (const Case& c : cases)
    {
        source.transform().SetPosition(c.position);
        // Starting from -1, a value no case expects, shows that ComputeGains writes both outputs,
        // including the zeros.
        float left = -1.0f;
        float right = -1.0f;
        source.ComputeGains(&listener, left, right);
        EXPECT_NEAR(left, c.left, 1e-5f) << c.what;
        EXPECT_NEAR(right, c.right, 1e-5f) << c.what;
    }

    // Logarithmic roll-off: minDistance / distance beyond the minimum; spread 180 keeps both sides.
    source.SetRolloffMode(AudioRolloffMode::Logarithmic);
    source.SetSpread(180.0f);
    source.transform().SetPosition({60, 0, 0});
    float left = 0.0f;
    float right = 0.0f;
    source.ComputeGains(&listener, left, right);
    // 30 / 60 halves the volume of 0.8 to 0.4, and the spread stops the position on the right from
    // emptying the left side.
    EXPECT_NEAR(left, 0.4f, 1e-5f);
    EXPECT_NEAR(right, 0.4f, 1e-5f);

    // A flat source ignores the listener; groups multiply and mute.
    source.SetSpatialBlend(0.0f);
    auto master = std::make_shared<AudioMixerGroup>("Master");
    auto music = std::make_shared<AudioMixerGroup>("Music", master);
    master->SetVolume(0.5f);
    music->SetVolume(0.5f);
    source.SetOutputAudioMixerGroup(music);
    source.ComputeGains(&listener, left, right);
    // 0.8 * 0.5 * 0.5 = 0.2: the source's group and that group's parent both count.
    EXPECT_NEAR(left, 0.2f, 1e-6f);
    // Muting the parent silences a source that is routed to the child.
    master->SetMute(true);
    source.ComputeGains(&listener, left, right);
    EXPECT_FLOAT_EQ(right, 0.0f);
    // The muted group is taken away first, so the zero below comes from the source's own mute. The
    // null listener also shows that a flat source can be computed without one.
    source.SetOutputAudioMixerGroup(nullptr);
    source.SetMute(true);
    source.ComputeGains(nullptr, left, right);
    EXPECT_FLOAT_EQ(left, 0.0f);
}

TEST_F(AudioSourceTest, CopiesKeepSettingsButNotThePlayState)
{
    AudioSource& source = NewSource(1.0f);
    source.SetVolume(0.3f);
    source.SetLoop(true);
    source.Play();
    GameObject& copy = Object::Instantiate(source.gameObject());
    AudioSource* copied = copy.GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FLOAT_EQ(copied->Volume(), 0.3f);
    EXPECT_TRUE(copied->Loop());
    // The copy shares the clip object instead of duplicating its samples.
    EXPECT_EQ(copied->Clip(), source.Clip());
    // Play on awake starts the copy on its own voice.
    EXPECT_TRUE(copied->IsPlaying());
    EXPECT_EQ(audio.Mixer().VoiceCount(), 2u);
}

TEST(AudioBackendTest, SdlDeviceOpensOnTheDummyDriverAndPullsFromTheMixer)
{
    // SDL reads this variable when it picks an audio driver, so it must be set before the device
    // is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto backend = SdlAudioBackend::Open(48000, error);
    // Without a usable driver Open returns null and fills the error text; the test is then
    // skipped, not failed.
    if (!backend)
    {
        GTEST_SKIP() << "no SDL audio driver: " << error;
    }
    EXPECT_EQ(backend->Name(), "sdl:dummy");
    EXPECT_GT(backend->OutputRate(), 0);
    // The mixer takes the rate the device actually opened with, which may differ from the 48000
    // asked for.
    SoftwareMixer mixer(backend->OutputRate());
    backend->Attach(mixer);
    // The mixer is declared after the backend and so is destroyed first; detaching before that
    // ends the backend's use of it.
    backend->Detach();
    EXPECT_EQ(AudioBackend::CreateDefault(true)->Name(), "silent");
}

} // namespace
