// The toolkit's sound manager and feedback players: clips played once go back to the pool when they end,
// looped ones play until freed (once), and a feedback player hands its position and intensity to every
// feedback below it.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/toolkit/Feedback.h"
#include "platform/toolkit/FeedbackPlayer.h"
#include "platform/toolkit/ParticlesFeedback.h"
#include "platform/toolkit/SfxManager.h"
#include "platform/toolkit/SoundFeedback.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

// Runs the sound manager on a real audio system that advances with the engine. A frame here is
// 0.05 s and the clip lasts 0.1 s, so a clip is over after about two frames.
class SfxManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _engine = std::make_unique<Engine>();
        _audio = std::make_unique<AudioSystem>(*_engine);
        // A tenth of a second of silence at 1 kHz.
        _clip = AudioClip::Create("beep", 100, 1, 1000);
    }
    void TearDown() override
    {
        // The audio system was built on the engine, so it goes first, while the engine still
        // exists.
        _audio.reset();
        _engine.reset();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            _engine->Step(0.05f);
        }
    }

    std::unique_ptr<Engine> _engine;
    std::unique_ptr<AudioSystem> _audio;
    std::shared_ptr<AudioClip> _clip;
};

TEST_F(SfxManagerTest, OneShotsReturnToThePoolWhenTheirClipEnds)
{
    SfxManager& sounds = SfxManager::Instance();
    EXPECT_EQ(sounds.PlaySound(nullptr, Vector3(1, 2, 3)), nullptr) << "no clip, no sound";
    AudioSource* source = sounds.PlaySound(_clip, Vector3(1, 2, 3));
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(source->Loop());
    EXPECT_EQ(source->transform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(sounds.ActiveSounds(), 1u);

    // 0.3 s, three times the length of the clip, which leaves time for the end to be noticed and
    // the source to be pooled.
    Frames(6);
    EXPECT_EQ(sounds.ActiveSounds(), 0u);
    AudioSource* again = sounds.PlaySound(_clip, Vector3());
    EXPECT_EQ(again, source) << "the ended source is reused";
    EXPECT_EQ(sounds.PooledSounds(), 1u);
    // Three calls were made, but the one without a clip doesn't count as a request.
    EXPECT_EQ(sounds.PlayRequests(), 2u);
}

TEST_F(SfxManagerTest, LoopedSoundsPlayUntilFreedAndAreFreedOnce)
{
    SfxManager& sounds = SfxManager::Instance();
    AudioSource* loop = sounds.PlaySound(_clip, Vector3(), true);
    ASSERT_NE(loop, nullptr);
    // 0.5 s, five lengths of the clip: a one-shot would have ended long before.
    Frames(10);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_EQ(sounds.ActiveSounds(), 1u);

    AudioSource* other = sounds.PlaySound(_clip, Vector3(), true);
    // The first loop is still in use, so its source can't be handed out again.
    EXPECT_NE(other, loop);
    sounds.FreeSound(loop);
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_EQ(sounds.ActiveSounds(), 1u);
    // The source is already free. If this call lowered the count again, the loop that still plays
    // would go missing from it.
    sounds.FreeSound(loop);
    sounds.FreeSound(nullptr);
    EXPECT_EQ(sounds.ActiveSounds(), 1u) << "a second free leaves the other loop alone";
    EXPECT_TRUE(other->IsPlaying());
}

// Stands in for a real feedback and writes down what the player passes to it, so that positions,
// intensities and stops can be compared afterwards.
class RecordingFeedback : public Feedback
{
public:
    void PlayFeedback(const Vector3& position, float intensity) override
    {
        Played.push_back(position);
        Intensities.push_back(intensity);
    }
    void StopFeedback() override { ++Stops; }

    std::vector<Vector3> Played;
    std::vector<float> Intensities;
    int Stops = 0;
};

TEST_F(SfxManagerTest, FeedbackPlayersPlayEveryEnabledFeedbackAndReadAsPlayingForTheirDuration)
{
    GameObject& holder = GameObject::Create("Feedbacks");
    // Away from the origin, so that the default position used by a Play without arguments can be
    // told from a zero vector.
    holder.transform().SetPosition(Vector3(4, 0, 0));
    FeedbackPlayer& player = holder.AddComponent<FeedbackPlayer>();
    player.SetDuration(0.2f);
    RecordingFeedback& own = holder.AddComponent<RecordingFeedback>();
    GameObject& child = GameObject::Create("Child", &holder.transform());
    // Feedbacks are placed on the player's own object, on its child and on a grandchild, so one
    // Play has to reach the whole hierarchy below the player.
    RecordingFeedback& below = child.AddComponent<RecordingFeedback>();
    RecordingFeedback& off = child.AddComponent<RecordingFeedback>();
    off.SetEnabled(false);
    SoundFeedback& sound = child.AddComponent<SoundFeedback>();
    sound.SetClip(_clip);
    sound.Volume = 0.8f;
    GameObject& burst = GameObject::Create("Burst", &child.transform());
    ParticleSystem& particles = burst.AddComponent<ParticleSystem>();
    // Stopped up front, so emission seen later must have been started by the player.
    particles.Stop();
    burst.AddComponent<ParticlesFeedback>();

    player.Play(Vector3(1, 1, 1), 0.5f);
    EXPECT_EQ(own.Played, std::vector<Vector3>{Vector3(1, 1, 1)});
    EXPECT_EQ(below.Intensities, std::vector<float>{0.5f});
    EXPECT_TRUE(off.Played.empty()) << "a disabled feedback is skipped";
    // The sound feedback is the only one here that plays a clip, so one active sound shows that it
    // was reached.
    ASSERT_EQ(SfxManager::Instance().ActiveSounds(), 1u);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(particles.IsEmitting()) << "the particles play at the played position";
    EXPECT_EQ(particles.transform().Position(), Vector3(1, 1, 1));
    // 5 * 0.05 = 0.25 s, just past the duration of 0.2 s.
    Frames(5);
    EXPECT_FALSE(player.IsPlaying()) << "over after its duration";

    player.Play();
    EXPECT_EQ(own.Played.back(), Vector3(4, 0, 0)) << "the defaults: its own position";
    EXPECT_EQ(own.Intensities.back(), 1.0f);
    player.Stop();
    EXPECT_FALSE(particles.IsEmitting());
    player.Stop();
    // The count covers both plays. The first ran out by itself, which sends no stop to the
    // feedbacks; only the first explicit Stop did.
    EXPECT_EQ(own.Stops, 1) << "a player that stopped stops nothing more";
    EXPECT_EQ(player.PlayCount(), 2u);

    holder.SetActive(false);
    player.Play();
    // Still the two plays from before: a Play on an inactive object isn't counted either.
    EXPECT_EQ(player.PlayCount(), 2u) << "an inactive player plays nothing";
}

} // namespace
} // namespace Vantrel::Platform
