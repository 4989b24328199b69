/*
 * Plays sounds on the three channels and checks what becomes of each audio over time. Play hands
 * out an audio id, the channel maps lead from that id to the audio and its source, and Steps
 * advances the engine in frames of 0.1 s. The channels differ in lifetime: music fades in and out
 * and then leaves its map, UI sounds leave after they end, and ended sounds stay with an inactive
 * object to be used again. Many expectations therefore depend on the exact number of frames
 * stepped between two calls.
 */
#include "SoundTestSupport.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace SoundTest
{
namespace
{

using Vantrel::Platform::AudioSource;
using Vantrel::Platform::GameObject;

class SoundPlayTest : public SoundFixture
{
protected:
    // Loads every row by its id, so that the sound that is not common can be played as well. The
    // base class has finished wiring the manager by then.
    SoundPlayTest() { LoadAll(); }

    // The lookup throws once the audio has left its map, so tests that expect it to be gone ask
    // the map for its count instead.
    VTAudio& Music(int audioId) { return *manager->MusicAudios().at(audioId); }
    VTAudio& Sound(int audioId) { return *manager->SoundAudios().at(audioId); }
};

TEST_F(SoundPlayTest, AudioIdsGrowByOnePerAudioAndAreNeverReused)
{
    // The count is read first, so the test does not depend on how many audios were created before
    // it.
    const int first = VTAudio::AudioCount();
    EXPECT_EQ(manager->Play(kLobbyMusic, Policy::MultiPlay), first);
    EXPECT_EQ(manager->Play(kJump, Policy::MultiPlay), first + 1);
    EXPECT_EQ(manager->Play(kClick, Policy::MultiPlay), first + 2);
    manager->StopAll();
    // Three seconds outlast the fade of one second and the frame that removes the entry. The sound
    // channel is not checked, since its ended audios stay.
    Steps(30);
    EXPECT_TRUE(manager->MusicAudios().empty());
    EXPECT_TRUE(manager->UISoundAudios().empty());
    EXPECT_EQ(manager->Play(kLobbyMusic, Policy::MultiPlay), first + 3);
}

TEST_F(SoundPlayTest, MusicFadesInOverOneSecondToFadeTimesChannelTimesGlobalVolume)
{
    // The options run from 0 to 100, so 50 scales by a half.
    options.GlobalVolume = 50;
    options.MusicVolume = 50;
    const int id = manager->Play(kLobbyMusic, Policy::MultiPlay);
    AudioSource* source = Music(id).AudioSource();
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    Steps(5);
    // Half of the fade gives 0.8 * 0.5 = 0.4. The audio's own volume leaves the options out, while
    // the source gets 0.4 * 0.5 * 0.5 = 0.1.
    EXPECT_NEAR(Music(id).Volume(), 0.4f, 1e-5f);
    EXPECT_NEAR(source->Volume(), 0.1f, 1e-5f);
    Steps(5);
    EXPECT_FLOAT_EQ(Music(id).Volume(), 0.8f);
    EXPECT_NEAR(source->Volume(), 0.2f, 1e-6f);

    // A change of the options is heard from the next frame on.
    options.MusicVolume = 100;
    EXPECT_NEAR(source->Volume(), 0.2f, 1e-6f);
    Steps(1);
    // Music is now at 100 and global still at 50: 0.8 * 1.0 * 0.5 = 0.4.
    EXPECT_NEAR(source->Volume(), 0.4f, 1e-6f);
}

TEST_F(SoundPlayTest, StopAndPlayMusicCrossFadesTheOldAndTheNewOverOneSecond)
{
    // Ten frames complete the fade in, so the old music starts its fade out from the full 0.8.
    const int old = manager->Play(kLobbyMusic, Policy::MultiPlay);
    Steps(10);
    const int fresh = manager->Play(kLobbyMusic, Policy::StopAndPlay);
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(Music(old).Stopping);
    Steps(5);
    // Half a second in, both stand at 0.4: the old one down from 0.8, the new one up from 0.
    EXPECT_NEAR(Music(old).Volume(), 0.4f, 1e-5f);
    EXPECT_NEAR(Music(fresh).Volume(), 0.4f, 1e-5f);
    Steps(5);
    // The fade is over, but the entry is still in the map for one more frame.
    EXPECT_TRUE(Music(old).Stopped);
    EXPECT_FALSE(Music(old).Playing);
    EXPECT_FLOAT_EQ(Music(fresh).Volume(), 0.8f);
    Steps(1); // its source was destroyed at the end of the last frame: the entry leaves
    EXPECT_EQ(manager->MusicAudios().count(old), 0u);
    EXPECT_EQ(manager->MusicAudios().count(fresh), 1u);
}

TEST_F(SoundPlayTest, SkipReturnsTheAudioOfTheSameClipOnEachChannel)
{
    const int music = manager->Play(kLobbyMusic, Policy::MultiPlay);
    EXPECT_EQ(manager->Play(kLobbyMusic, Policy::Skip), music);
    // Still fading out: matched too.
    Steps(10);
    manager->StopAllMusic();
    // 0.3 s into the fade out of one second, the entry is still there to be matched, and Skip
    // returns its id without adding a second one.
    Steps(3);
    EXPECT_TRUE(manager->MusicAudios().at(music)->Stopping);
    EXPECT_EQ(manager->Play(kLobbyMusic, Policy::Skip), music);
    EXPECT_EQ(manager->MusicAudios().size(), 1u);

    const int click = manager->Play(kClick, Policy::MultiPlay);
    EXPECT_EQ(manager->Play(kClick, Policy::Skip), click);
    // The first click is still playing, and on this channel MultiPlay adds a second audio beside
    // it.
    EXPECT_NE(manager->Play(kClick, Policy::MultiPlay), click);
    EXPECT_EQ(manager->UISoundAudios().size(), 2u);

    const int jump = manager->Play(kJump, Policy::MultiPlay);
    EXPECT_EQ(manager->Play(kJump, Policy::Skip), jump);
    EXPECT_EQ(manager->SoundAudios().size(), 1u);
    // An ended sound of the clip plays again under its old id.
    Steps(6);
    EXPECT_FALSE(Sound(jump).Playing);
    EXPECT_EQ(manager->Play(kJump, Policy::Skip), jump);
    EXPECT_TRUE(Sound(jump).Playing);
    EXPECT_TRUE(Sound(jump).AudioSource()->IsPlaying());
}

TEST_F(SoundPlayTest, MultiPlaySoundsMakeANewAudioOnlyWhileEveryOneOfTheClipPlays)
{
    const int a = manager->Play(kJump, Policy::MultiPlay);
    const int b = manager->Play(kJump, Policy::MultiPlay);
    EXPECT_NE(a, b);
    EXPECT_EQ(manager->SoundAudios().size(), 2u);
    Steps(6); // both ended; their objects stay for reuse
    EXPECT_EQ(manager->SoundAudios().size(), 2u);
    // The first call takes the first ended audio. That one is playing again by the second call, so
    // the search moves on to the other.
    EXPECT_EQ(manager->Play(kJump, Policy::MultiPlay), a);
    EXPECT_EQ(manager->Play(kJump, Policy::MultiPlay), b);
    EXPECT_EQ(manager->SoundAudios().size(), 2u);
}

TEST_F(SoundPlayTest, StopAndPlayRestartsTheSameSoundFromItsStart)
{
    const int jump = manager->Play(kJump, Policy::MultiPlay);
    Steps(3);
    EXPECT_NEAR(Sound(jump).AudioSource()->Time(), 0.3f, 1e-4f);
    // Unlike music, which gets a new audio and a cross-fade, a sound keeps its id and its source
    // and jumps back to time 0.
    EXPECT_EQ(manager->Play(kJump, Policy::StopAndPlay), jump);
    EXPECT_FLOAT_EQ(Sound(jump).AudioSource()->Time(), 0.0f);
    EXPECT_TRUE(Sound(jump).AudioSource()->IsPlaying());
    EXPECT_EQ(manager->SoundAudios().size(), 1u);
}

TEST_F(SoundPlayTest, SourcesAreNamedAfterTheirClipAndSitWhereTheChannelPutsThem)
{
    const int jump = manager->Play(kJump, Policy::MultiPlay);
    const int music = manager->Play(kLobbyMusic, Policy::MultiPlay);
    const int click = manager->Play(kClick, Policy::MultiPlay);
    AudioSource* sound = Sound(jump).AudioSource();
    EXPECT_EQ(sound->gameObject().Name(), "AudioSource jump");
    // A sound has an object of its own below the manager, which can be moved or deactivated alone.
    // Music and UI sources are components on the manager's object itself, as the compared
    // addresses show.
    EXPECT_EQ(sound->transform().Parent(), &manager->transform());
    EXPECT_TRUE(Sound(jump).IsLocatedSound());
    EXPECT_EQ(&Music(music).AudioSource()->gameObject(), &manager->gameObject());
    EXPECT_EQ(&manager->UISoundAudios().at(click)->AudioSource()->gameObject(), &manager->gameObject());
    EXPECT_FALSE(sound->PlayOnAwake());
    EXPECT_FALSE(sound->Loop());
    EXPECT_TRUE(Music(music).AudioSource()->Loop());
}

TEST_F(SoundPlayTest, AnEndedSoundDeactivatesItsObjectAndEndedUISoundsAndMusicLeave)
{
    const int jump = manager->Play(kJump, Policy::MultiPlay);
    const int click = manager->Play(kClick, Policy::MultiPlay);
    const int jingle = manager->Play(kShortMusic, Policy::MultiPlay);
    Steps(3); // the click (0.3 s) ended in the third frame; its source goes at the frame's end
    EXPECT_EQ(manager->UISoundAudios().count(click), 1u);
    EXPECT_FALSE(manager->UISoundAudios().at(click)->Playing);
    Steps(1);
    EXPECT_EQ(manager->UISoundAudios().count(click), 0u);
    // Seven frames have now passed, 0.7 s in all. The jump and the jingle both last 0.5 s, but
    // only the jump keeps its audio.
    Steps(3);
    EXPECT_FALSE(Sound(jump).AudioSource()->gameObject().ActiveSelf());
    EXPECT_EQ(manager->MusicAudios().count(jingle), 0u);
    // Playing again wakes the object.
    EXPECT_EQ(manager->Play(kJump, Policy::MultiPlay), jump);
    EXPECT_TRUE(Sound(jump).AudioSource()->gameObject().ActiveSelf());
}

TEST_F(SoundPlayTest, MuteOptionsReachOnlyAudioCreatedAfterThem)
{
    // The options are read when an audio is created, so the music started here stays audible after
    // the switch. Each channel has its own switch, and MuteAll covers the UI sound as well.
    const int before = manager->Play(kLobbyMusic, Policy::MultiPlay);
    options.MuteMusic = true;
    const int after = manager->Play(kRaceMusic, Policy::MultiPlay);
    const int jump = manager->Play(kJump, Policy::MultiPlay);
    EXPECT_FALSE(Music(before).AudioSource()->Mute());
    EXPECT_TRUE(Music(after).AudioSource()->Mute());
    EXPECT_FALSE(Sound(jump).AudioSource()->Mute());
    options.MuteAll = true;
    const int click = manager->Play(kClick, Policy::MultiPlay);
    EXPECT_TRUE(manager->UISoundAudios().at(click)->Mute());
}

TEST_F(SoundPlayTest, StopSoundSilencesAtOnceAndStopAllSoundsOnTheNextFrame)
{
    const int a = manager->Play(kJump, Policy::MultiPlay);
    const int b = manager->Play(kJump, Policy::MultiPlay);
    Steps(1);
    manager->StopSound(a);
    EXPECT_FALSE(Sound(a).AudioSource()->IsPlaying());
    manager->StopSound(12345); // not a sound: ignored
    manager->StopAllSounds();
    // StopAllSounds takes effect when the manager next updates, so the source still plays until
    // the following frame.
    EXPECT_TRUE(Sound(b).AudioSource()->IsPlaying());
    Steps(1);
    EXPECT_FALSE(Sound(b).AudioSource()->IsPlaying());
    EXPECT_TRUE(Sound(b).Stopped);
}

TEST_F(SoundPlayTest, PauseHoldsSoundsAndResumePlaysThemOn)
{
    const int jump = manager->Play(kJump, Policy::MultiPlay);
    const int music = manager->Play(kLobbyMusic, Policy::MultiPlay);
    Steps(2);
    manager->PauseAll();
    // These five frames would carry the jump past its end at 0.5 s if time went on. While paused
    // it is not taken for ended, so its object stays active and the music keeps its entry.
    Steps(5);
    EXPECT_TRUE(Sound(jump).Paused);
    EXPECT_TRUE(Sound(jump).AudioSource()->gameObject().ActiveSelf());
    EXPECT_EQ(manager->MusicAudios().count(music), 1u);
    manager->ResumeAll();
    Steps(1);
    EXPECT_TRUE(Sound(jump).Playing);
    // 0.2 s before the pause and 0.1 s after it make 0.3 s.
    EXPECT_NEAR(Sound(jump).AudioSource()->Time(), 0.3f, 1e-4f);
}

TEST_F(SoundPlayTest, SoundsAtATransformWarnWhenItsOwnSourcePlaysAnotherClip)
{
    GameObject& runner = GameObject::Create("runner");
    AudioSource& own = runner.AddComponent<AudioSource>();
    // The runner's own source must be playing a clip other than the requested one for the warning
    // to appear.
    own.SetClip(Clip("Sounds/hit.wav"));
    own.Play();
    const int jump = manager->Play(kJump, &runner.Transform(), true, 1.5f, Policy::MultiPlay);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Please play only one sound for the audioSourceTransform.");
    // The sound still plays on its own object, placed under the transform and fully spatial.
    AudioSource* source = Sound(jump).AudioSource();
    EXPECT_NE(source, &own);
    EXPECT_EQ(source->transform().Parent(), &runner.Transform());
    EXPECT_FLOAT_EQ(source->SpatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(source->Pitch(), 1.5f);
    EXPECT_FLOAT_EQ(source->MinDistance(), 30.0f);
    EXPECT_FLOAT_EQ(source->MaxDistance(), 90.0f);
    EXPECT_EQ(source->RolloffMode(), Vantrel::Platform::AudioRolloffMode::Linear);

    // The first jump is still playing, so this call creates another audio. Without a transform the
    // object stays below the manager and is placed at the given position.
    const int placed = manager->Play(kJump, Vantrel::Platform::Vector3(1, 2, 3), true, Policy::MultiPlay);
    AudioSource* at = Sound(placed).AudioSource();
    EXPECT_EQ(at->transform().Parent(), &manager->transform());
    EXPECT_NEAR(at->transform().Position().y, 2.0f, 1e-5f);
}

TEST_F(SoundPlayTest, MusicAndUISoundsIgnoreTransformsPitchAndPosition)
{
    GameObject& runner = GameObject::Create("runner");
    const int music = manager->Play(kLobbyMusic, &runner.Transform(), true, 2.0f, Policy::MultiPlay);
    EXPECT_EQ(&Music(music).AudioSource()->gameObject(), &manager->gameObject());
    // The pitch of 2.0 passed to Play is dropped.
    EXPECT_FLOAT_EQ(Music(music).AudioSource()->Pitch(), 1.0f);
    EXPECT_FLOAT_EQ(Music(music).FadeInSeconds, 1.0f);
    EXPECT_FLOAT_EQ(Music(music).FadeOutSeconds, 1.0f);
    EXPECT_FALSE(Music(music).Persist);
}

TEST_F(SoundPlayTest, ASceneLoadSilencesStartedMusicAndEmptiesTheSoundChannels)
{
    Vantrel::Platform::SceneManager::RegisterScene("Next", [](Vantrel::Platform::Scene) {});
    const int music = manager->Play(kLobbyMusic, Policy::MultiPlay);
    const int jump = manager->Play(kJump, Policy::MultiPlay);
    manager->Play(kClick, Policy::MultiPlay);
    // The load comes 0.2 s after the start, while the music is still fading in.
    Steps(2);
    AudioSource* jumpSource = Sound(jump).AudioSource();
    ASSERT_NE(jumpSource, nullptr);
    Vantrel::Platform::SceneManager::LoadScene("Next");
    // The scene change happens during this step, and both sound channels are already empty after
    // it.
    Steps(1);
    EXPECT_TRUE(manager->SoundAudios().empty());
    EXPECT_TRUE(manager->UISoundAudios().empty());
    // The music's source goes at the end of the next frame, its entry in the frame after.
    Steps(2);
    EXPECT_EQ(manager->MusicAudios().count(music), 0u);
    // Checks every object rather than the maps, so a source left behind without an entry would be
    // noticed too.
    EXPECT_TRUE(Vantrel::Platform::Object::FindObjectsOfType<AudioSource>(true).empty());
    // The manager itself survived the load and plays on.
    EXPECT_GE(manager->Play(kRaceMusic, Policy::MultiPlay), 0);
}

TEST_F(SoundPlayTest, FindingLooksAtMusicThenSoundsThenUISounds)
{
    const int music = manager->Play(kLobbyMusic, Policy::MultiPlay);
    const int jump = manager->Play(kJump, Policy::MultiPlay);
    // GetAudio searches across channels by sound id or by clip. The channel-specific lookups stay
    // within their own channel, so music is not found among the sounds, and a click that was never
    // played gives null.
    EXPECT_EQ(manager->GetAudio(kLobbyMusic)->AudioID(), music);
    EXPECT_EQ(manager->GetAudio(Clip("Sounds/jump.wav"))->AudioID(), jump);
    EXPECT_EQ(manager->GetSoundAudio(kLobbyMusic), nullptr);
    EXPECT_EQ(manager->GetMusicAudio(Clip("Sounds/bgm_lobby.ogg"))->AudioID(), music);
    EXPECT_EQ(manager->GetUISoundAudio(kClick), nullptr);
    EXPECT_EQ(manager->GetAudio(4242), nullptr);
}

} // namespace
} // namespace SoundTest
