#pragma once

#include "framework/sound/SoundInfo.h"
#include "framework/sound/SoundOptionValues.h"
#include "framework/sound/VTAudio.h"
#include "framework/tools/GenericDictionary.h"
#include "platform/async/Task.h"
#include "platform/audio/AudioRolloffMode.h"
#include "platform/engine/Event.h"
#include "platform/engine/LoadSceneMode.h"
#include "platform/engine/Scene.h"
#include "platform/engine/math/Vector3.h"
#include "platform/toolkit/PersistentSingleton.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
class AudioClip;
class Transform;
} // namespace Vantrel::Platform

namespace Vantrel::Core
{

class ISoundTable;
struct SoundRecord;

// Plays the game's sounds by sound-table id on three channels (music, sounds, UI sounds) with a same-clip
// policy chosen by each caller. Clips are loaded into SoundInfo records ahead of use; music fades in and out
// over 1 second; sound sources are reused per clip; the player's volume and mute options apply; a scene load
// silences the music that has started and empties the sound channels. A persistent single instance.
//
// The sound table, the clip loader (the content system by default) and the saved options (full volume and no
// mutes by default) are given by the game at start-up.
class SoundManager : public Platform::PersistentSingleton<SoundManager>
{
public:
    enum class SameClipPlayType : int
    {
        MultiPlay = 0,
        StopAndPlay = 1,
        Skip = 2,
    };

    using ClipLoader =
        std::function<Platform::Task<std::shared_ptr<Platform::AudioClip>>(const std::string& key)>;
    using OptionsSource = std::function<SoundOptionValues()>;
    // Audio id to audio, in creation order.
    using Channel = std::map<int, std::unique_ptr<VTAudio>>;

    static constexpr const char* kOneSoundPerTransformWarning =
        "Please play only one sound for the audioSourceTransform.";

    SoundManager();
    ~SoundManager() override;

    // ---- wiring
    void SetSoundTable(std::shared_ptr<const ISoundTable> table) { _soundTable = std::move(table); }
    const std::shared_ptr<const ISoundTable>& SoundTable() const { return _soundTable; }
    // Loads a clip by content address; an empty loader restores the content-system loader (clips are named
    // after the address's file name without extension).
    void SetClipLoader(ClipLoader loader);
    void SetOptionsSource(OptionsSource source) { _options = std::move(source); }

    // ---- options, read on every use
    SoundOptionValues Options() const;
    float GlobalVolume() const { return static_cast<float>(Options().GlobalVolume) / 100.0f; }
    float GlobalMusicVolume() const { return static_cast<float>(Options().MusicVolume) / 100.0f; }
    float GlobalSoundsVolume() const { return static_cast<float>(Options().SoundVolume) / 100.0f; }
    // UI sounds follow the sound volume.
    float GlobalUISoundsVolume() const { return static_cast<float>(Options().SoundVolume) / 100.0f; }
    bool MuteAll() const { return Options().MuteAll; }
    bool MuteMusic() const { return Options().MuteMusic; }
    bool MuteSound() const { return Options().MuteSound; }
    // The option volume of a channel (music, sounds or UI sounds).
    float ChannelVolume(VTAudio::AudioType type) const;

    // 3D settings given to positioned sounds.
    float DopplerLevel = 0.0f;
    float Spread = 0.0f;
    Platform::AudioRolloffMode RolloffMode = Platform::AudioRolloffMode::Linear;
    float MinDistance = 30.0f;
    float MaxDistance = 90.0f;

    // ---- loading
    // The records that LoadSoundInfos(types) would still load.
    int GetAudiosToLoadCount(std::span<const VTAudio::AudioType> types) const;
    // The record exists, is not a common sound and has not been loaded or asked for: its user loads it.
    bool CheckSoundLoading(int soundId) const;
    Platform::Task<void> LoadSoundInfos(std::vector<VTAudio::AudioType> types);
    Platform::Task<void> LoadSoundInfos(int soundId);
    // The loaded sound, or null (never loaded, loading or failed).
    std::shared_ptr<SoundInfo> GetSoundInfo(int soundId) const;

    // ---- playing: the audio id of the audio that plays (or keeps playing), or -1
    int Play(int id, SameClipPlayType policy);
    int Play(int id, Platform::Transform* audioSourceTransform, bool is3DSound, SameClipPlayType policy);
    int Play(int id, Platform::Transform* audioSourceTransform, bool is3DSound, float pitch,
             SameClipPlayType policy);
    int Play(int id, const Platform::Vector3& position, bool is3DSound, SameClipPlayType policy);
    // Every request to play made so far, heard or not (an unknown id, a skipped clip): lets game code be
    // checked for asking for sounds only where it should.
    std::uint64_t PlayRequests() const { return _playRequests; }

    // ---- finding: music, then sounds, then UI sounds
    VTAudio* GetAudio(int soundId) const;
    VTAudio* GetAudio(const std::shared_ptr<Platform::AudioClip>& clip) const;
    VTAudio* GetMusicAudio(int soundId) const;
    VTAudio* GetMusicAudio(const std::shared_ptr<Platform::AudioClip>& clip) const;
    VTAudio* GetSoundAudio(int soundId) const;
    VTAudio* GetSoundAudio(const std::shared_ptr<Platform::AudioClip>& clip) const;
    VTAudio* GetUISoundAudio(int soundId) const;
    VTAudio* GetUISoundAudio(const std::shared_ptr<Platform::AudioClip>& clip) const;

    // ---- stopping, pausing, resuming
    void StopSound(int audioId);
    void StopAll() { StopAll(-1.0f); }
    void StopAll(float fadeOutSeconds);
    void StopAllMusic() { StopAllMusic(-1.0f); }
    void StopAllMusic(float fadeOutSeconds);
    void StopAllSounds();
    void StopAllUISounds();
    void PauseAll();
    void PauseAllMusic();
    void PauseAllSounds();
    void PauseAllUISounds();
    void ResumeAll();
    void ResumeAllMusic();
    void ResumeAllSounds();
    void ResumeAllUISounds();

    const Channel& MusicAudios() const { return _musicAudioDict; }
    const Channel& SoundAudios() const { return _soundsAudioDict; }
    const Channel& UISoundAudios() const { return _uiSoundsAudioDict; }
    bool Initialized() const { return _initialized; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int PlayMusic(const SoundInfo& info, SameClipPlayType policy);
    int PlayUISound(const SoundInfo& info, SameClipPlayType policy);
    // Plays a non-located sound on a channel under the same-clip policy.
    int PlayOnChannel(Channel& channel, VTAudio::AudioType type, const SoundInfo& info,
                      SameClipPlayType policy, float fadeSeconds);
    int PlaySound(const SoundInfo& info, Platform::Transform* transform, const Platform::Vector3* position,
                  bool is3DSound, std::optional<float> pitch, SameClipPlayType policy);
    int Dispatch(int id, Platform::Transform* transform, const Platform::Vector3* position, bool is3DSound,
                 std::optional<float> pitch, SameClipPlayType policy);
    void EnsureChannels();
    void UpdateChannel(Channel& channel, bool uiChannel);
    void OnSceneLoaded();
    bool ShouldLoad(const SoundRecord& record, std::span<const VTAudio::AudioType> types) const;
    static VTAudio* FindBySound(const Channel& channel, int soundId);
    static VTAudio* FindByClip(const Channel& channel, const std::shared_ptr<Platform::AudioClip>& clip);

    std::shared_ptr<const ISoundTable> _soundTable;
    std::uint64_t _playRequests = 0;
    ClipLoader _clipLoader;
    OptionsSource _options;

    Channel _musicAudioDict;
    Channel _soundsAudioDict;
    Channel _uiSoundsAudioDict;
    Tools::GenericDictionary<int, std::shared_ptr<SoundInfo>> _soundInfosDict;
    std::vector<int> _removeList;
    bool _initialized = false;
    Platform::Event<Platform::Scene, Platform::LoadSceneMode>::SubscriptionId _sceneLoadedSubscription = 0;
};

} // namespace Vantrel::Core
