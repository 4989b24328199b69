/*
 * Turns rows of the sound table into playable sounds and runs the voices that play them. Loading
 * fills _soundInfosDict, one entry per sound id, and a Play call looks its entry up there and goes
 * through Dispatch to the music, sound or UI sound channel. Each channel owns its VTAudio voices,
 * keyed by the audio id that Play returns, which is not the sound id the caller passed in. Update
 * advances the voices every frame and drops those whose audio source is gone, while a scene load
 * clears sounds and UI sounds and lets persistent music play on. A sound therefore has to finish
 * loading before it is played; until then Play normally answers -1.
 */
#include "framework/sound/SoundManager.h"

#include "framework/sound/ISoundTable.h"
#include "platform/async/WhenAll.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <filesystem>

namespace Vantrel::Core
{

using Platform::AudioClip;
using Platform::AudioSource;
using Platform::Task;
using Platform::Transform;
using AudioType = VTAudio::AudioType;

namespace
{

// The key is taken by value because the coroutine still needs it after the await, when the
// caller's string may be gone. A clip without a name gets the file name without folder and
// extension: "ui/click.wav" becomes "click". A name that is already set is kept, and a null clip
// is passed on as it is.
Task<std::shared_ptr<AudioClip>> LoadClipFromContent(std::string key)
{
    auto handle = Platform::Content::ContentSystem::Require().LoadAssetAsync<AudioClip>(
        Platform::Content::ContentKey(key));
    std::shared_ptr<AudioClip> clip = co_await handle.GetTask();
    if (clip && clip->Name().empty())
    {
        // Clips are known by their file name, as the sources named after them show.
        clip->SetName(std::filesystem::path(key).stem().string());
    }
    co_return clip;
}

// Clips are matched by identity, not by name. A voice whose source is gone or has no clip never
// matches, so a null clip matches nothing.
bool PlaysClip(const VTAudio& audio, const std::shared_ptr<AudioClip>& clip)
{
    const AudioSource* source = audio.AudioSource();
    return source != nullptr && source->Clip() != nullptr && source->Clip() == clip;
}

} // namespace

SoundManager::SoundManager() : _clipLoader(&LoadClipFromContent) {}

SoundManager::~SoundManager() = default;

// An empty loader puts the content loader back, so _clipLoader can be called without a test in
// LoadSoundInfos.
void SoundManager::SetClipLoader(ClipLoader loader)
{
    _clipLoader = loader ? std::move(loader) : ClipLoader(&LoadClipFromContent);
}

// Without an installed options provider the default-constructed values apply.
SoundOptionValues SoundManager::Options() const
{
    return _options ? _options() : SoundOptionValues{};
}

float SoundManager::ChannelVolume(AudioType type) const
{
    switch (type)
    {
    case AudioType::Music:
        return GlobalMusicVolume();
    case AudioType::Sound:
        return GlobalSoundsVolume();
    case AudioType::UISound:
        return GlobalUISoundsVolume();
    }
    // Reached only by a value outside the three enumerators; such a type is silent.
    return 0.0f;
}

// ---- life
// --------------------------------------------------------------------------------------------------

void SoundManager::Awake()
{
    EnsureChannels();
}

// Clears the channels on the first call and does nothing afterwards. PlaySound and PlayUISound
// call it too, so a sound played before Awake survives: Awake then finds _initialized set and does
// not wipe the channel.
void SoundManager::EnsureChannels()
{
    if (_initialized)
    {
        return;
    }
    _musicAudioDict.clear();
    _soundsAudioDict.clear();
    _uiSoundsAudioDict.clear();
    _removeList.clear();
    _initialized = true;
}

void SoundManager::OnEnable()
{
    // The handler ignores the load mode, so a scene added on top clears the channels just as a
    // single load does. It captures this, which is why OnDisable has to remove it before the
    // manager goes away.
    _sceneLoadedSubscription = Platform::SceneManager::SceneLoaded().Subscribe(
        [this](Platform::Scene, Platform::LoadSceneMode) { OnSceneLoaded(); });
}

void SoundManager::OnDisable()
{
    // An id of 0 stands for "not subscribed", so a second call does nothing.
    if (_sceneLoadedSubscription != 0)
    {
        Platform::SceneManager::SceneLoaded().Unsubscribe(_sceneLoadedSubscription);
        _sceneLoadedSubscription = 0;
    }
}

void SoundManager::Update()
{
    UpdateChannel(_musicAudioDict, false);
    UpdateChannel(_soundsAudioDict, false);
    UpdateChannel(_uiSoundsAudioDict, true);
}

// Advances the voices of one channel and then removes the finished ones in two steps: the source
// is destroyed first, and the entry goes once its source reads as null, whoever destroyed it.
void SoundManager::UpdateChannel(Channel& channel, bool uiChannel)
{
    // Unscaled time keeps the voices advancing while the game's time scale is 0.
    const float dt = Platform::Time::UnscaledDeltaTime();
    _removeList.clear();
    for (auto& [id, audio] : channel)
    {
        audio->Update(dt);
        // Paused voices and sources on other objects are left alone. A UI sound goes as soon as it
        // is not playing; music and sounds must also have been stopped, or be non-looping with a
        // PlayedCount above 0. A voice that has not played yet thus keeps its source.
        if (audio->SourceOnManagerObject() && !audio->Playing && !audio->Paused &&
            (uiChannel || audio->Stopped || (!audio->Loop() && audio->PlayedCount > 0)))
        {
            Platform::Object::Destroy(audio->AudioSource());
        }
        if (audio->AudioSource() == nullptr)
        {
            _removeList.push_back(id);
        }
    }
    // Erasing inside the loop above would invalidate its iterator, so the ids are collected first.
    for (int id : _removeList)
    {
        channel.erase(id);
    }
}

// Each channel has its own rule here: music may carry over, sounds are all dropped, and UI sounds
// are all dropped too, paused or not.
void SoundManager::OnSceneLoaded()
{
    std::vector<int> ids;
    for (const auto& [id, audio] : _musicAudioDict)
    {
        ids.push_back(id);
    }
    // The loop runs over a copy of the ids because its body erases from the map.
    for (int id : ids)
    {
        VTAudio& audio = *_musicAudioDict.at(id);
        // Activated music that is not persistent loses its source here, but its entry stays until
        // a later pass finds the source null. Persistent music with a live source is untouched.
        if (!audio.Persist && audio.Activated && audio.SourceOnManagerObject())
        {
            Platform::Object::Destroy(audio.AudioSource());
        }
        else if (audio.AudioSource() == nullptr)
        {
            _musicAudioDict.erase(id);
        }
    }

    ids.clear();
    for (const auto& [id, audio] : _soundsAudioDict)
    {
        ids.push_back(id);
    }
    for (int id : ids)
    {
        VTAudio& audio = *_soundsAudioDict.at(id);
        if (AudioSource* source = audio.AudioSource())
        {
            source->Stop();
        }
        // A located sound has a holder object of its own, which must be destroyed as well or it
        // would outlive the voice.
        if (audio.IsLocatedSound())
        {
            if (Transform* holder = audio.SourceTransform())
            {
                Platform::Object::Destroy(holder->gameObject());
            }
        }
        _soundsAudioDict.erase(id);
    }

    for (auto& [id, audio] : _uiSoundsAudioDict)
    {
        if (audio->SourceOnManagerObject())
        {
            Platform::Object::Destroy(audio->AudioSource());
        }
    }
    _uiSoundsAudioDict.clear();
}

// ---- loading
// -----------------------------------------------------------------------------------------------

bool SoundManager::ShouldLoad(const SoundRecord& record, std::span<const AudioType> types) const
{
    // Music and UI sounds load whenever their type is asked for; an effect also has to be marked
    // as common. The other effects are loaded one at a time by id.
    if (std::find(types.begin(), types.end(), record.Type) == types.end())
    {
        return false;
    }
    return record.Type != AudioType::Sound || record.CommonSound;
}

// Counts what LoadSoundInfos would still start for the same types. Entries whose clip is still
// loading already count as present, so take the number before the load begins. With one music row,
// one common effect and one other effect, asking for Music and Sound gives 2 before the load and 0
// once it has started.
int SoundManager::GetAudiosToLoadCount(std::span<const AudioType> types) const
{
    if (!_soundTable)
    {
        return 0;
    }
    int count = 0;
    for (const SoundRecord& record : _soundTable->Records())
    {
        if (ShouldLoad(record, types) && !_soundInfosDict.ContainsKey(record.ID))
        {
            ++count;
        }
    }
    return count;
}

// True for a known record that is not common and has not been requested yet. It turns false when
// the load starts, not when the clip arrives.
bool SoundManager::CheckSoundLoading(int soundId) const
{
    if (!_soundTable)
    {
        return false;
    }
    const auto record = _soundTable->Find(soundId);
    return record.has_value() && !record->CommonSound && !_soundInfosDict.ContainsKey(soundId);
}

Task<void> SoundManager::LoadSoundInfos(std::vector<AudioType> types)
{
    if (!_soundTable)
    {
        co_return;
    }
    std::vector<Task<void>> loads;
    for (const SoundRecord& record : _soundTable->Records())
    {
        if (ShouldLoad(record, types))
        {
            loads.push_back(LoadSoundInfos(record.ID));
        }
    }
    // Completes when every started load has. Rows that already have an entry return early and add
    // no wait.
    co_await Platform::WhenAll(std::move(loads));
}

Task<void> SoundManager::LoadSoundInfos(int soundId)
{
    if (!_soundTable)
    {
        co_return;
    }
    // This is a copy of the row held in the coroutine, so it stays valid across the await below.
    const std::optional<SoundRecord> record = _soundTable->Find(soundId);
    if (!record)
    {
        co_return;
    }
    // A request for a clip that is still loading also returns here, so its completion does not
    // mean that the clip is ready.
    if (_soundInfosDict.ContainsKey(soundId))
    {
        co_return;
    }
    // The empty entry keeps a second request from loading the clip again; it stays when the load fails.
    _soundInfosDict.Add(soundId, nullptr);
    // The manager may be destroyed while the clip loads. The members must not be touched after the
    // await until this reference has been tested.
    const Platform::Ref<SoundManager> self(*this);
    std::shared_ptr<AudioClip> clip = co_await _clipLoader(record->Key);
    if (!self)
    {
        co_return;
    }
    auto info = std::make_shared<SoundInfo>();
    info->Type = record->Type;
    info->Volume = record->Volume;
    info->AudioClip = std::move(clip);
    info->StartDelay = record->Delay;
    info->Loop = record->Loop;
    info->SoundId = record->ID;
    // Replaces the empty entry, and from here on GetSoundInfo returns the sound. The clip inside
    // may still be null if the loader returned none.
    _soundInfosDict.Set(record->ID, std::move(info));
}

// Null means either that the id was never requested or that its clip is still loading; callers
// can't tell the two apart.
std::shared_ptr<SoundInfo> SoundManager::GetSoundInfo(int soundId) const
{
    const std::shared_ptr<SoundInfo>* info = _soundInfosDict.Find(soundId);
    return info != nullptr ? *info : nullptr;
}

// ---- playing
// -----------------------------------------------------------------------------------------------

int SoundManager::Play(int id, SameClipPlayType policy)
{
    return Dispatch(id, nullptr, nullptr, false, std::nullopt, policy);
}

int SoundManager::Play(int id, Transform* audioSourceTransform, bool is3DSound, SameClipPlayType policy)
{
    return Dispatch(id, audioSourceTransform, nullptr, is3DSound, std::nullopt, policy);
}

int SoundManager::Play(int id, Transform* audioSourceTransform, bool is3DSound, float pitch,
                       SameClipPlayType policy)
{
    return Dispatch(id, audioSourceTransform, nullptr, is3DSound, pitch, policy);
}

int SoundManager::Play(int id, const Platform::Vector3& position, bool is3DSound, SameClipPlayType policy)
{
    return Dispatch(id, nullptr, &position, is3DSound, std::nullopt, policy);
}

// All Play overloads end here. Transform, position, 3D flag and pitch reach effects only; music
// and UI sounds ignore them. The request counter also rises for calls that play nothing and return
// -1.
int SoundManager::Dispatch(int id, Transform* transform, const Platform::Vector3* position, bool is3DSound,
                           std::optional<float> pitch, SameClipPlayType policy)
{
    ++_playRequests;
    const std::shared_ptr<SoundInfo> info = GetSoundInfo(id);
    if (!info)
    {
        return -1;
    }
    switch (info->Type)
    {
    case AudioType::Music:
        return PlayMusic(*info, policy);
    case AudioType::Sound:
        return PlaySound(*info, transform, position, is3DSound, pitch, policy);
    case AudioType::UISound:
        return PlayUISound(*info, policy);
    }
    return -1;
}

int SoundManager::PlayMusic(const SoundInfo& info, SameClipPlayType policy)
{
    // Music fades 1 s in and out.
    return PlayOnChannel(_musicAudioDict, AudioType::Music, info, policy, 1.0f);
}

int SoundManager::PlayUISound(const SoundInfo& info, SameClipPlayType policy)
{
    EnsureChannels();
    return PlayOnChannel(_uiSoundsAudioDict, AudioType::UISound, info, policy, 0.0f);
}

// Shared by music and UI sounds. StopAndPlay stops every voice with this clip and then starts a
// new one, Skip returns the id of the first voice that has the clip, and MultiPlay goes straight
// to a new voice.
int SoundManager::PlayOnChannel(Channel& channel, VTAudio::AudioType type, const SoundInfo& info,
                                SameClipPlayType policy, float fadeSeconds)
{
    const std::shared_ptr<AudioClip>& clip = info.AudioClip;
    if (!clip)
    {
        return -1;
    }
    if (policy != SameClipPlayType::MultiPlay)
    {
        for (auto& [id, audio] : channel)
        {
            if (!PlaysClip(*audio, clip))
            {
                continue;
            }
            if (policy == SameClipPlayType::StopAndPlay)
            {
                audio->Stop();
            }
            else if (policy == SameClipPlayType::Skip)
            {
                return audio->AudioID();
            }
        }
    }
    auto audio = std::make_unique<VTAudio>(*this, type, info.SoundId, clip, info.Loop, false, info.Volume,
                                           fadeSeconds, fadeSeconds, nullptr);
    audio->Play(info.OutputAudioMixerGroup);
    // The id has to be read before the voice is moved into the channel, since the pointer is null
    // afterwards.
    const int audioId = audio->AudioID();
    channel.emplace(audioId, std::move(audio));
    return audioId;
}

// Unlike PlayOnChannel, this reuses an existing voice with the same clip where the policy allows
// it, and the caller then gets that voice's old id back.
int SoundManager::PlaySound(const SoundInfo& info, Transform* transform, const Platform::Vector3* position,
                            bool is3DSound, std::optional<float> pitch, SameClipPlayType policy)
{
    EnsureChannels();
    std::shared_ptr<AudioClip> clip = info.AudioClip;
    if (position == nullptr)
    {
        const AudioSource* carried =
            transform != nullptr ? transform->gameObject().GetComponent<AudioSource>() : nullptr;
        // This only warns; the new sound is still played.
        if (carried != nullptr && carried->IsPlaying() && carried->Clip() != info.AudioClip)
        {
            Platform::Debug::LogWarning(kOneSoundPerTransformWarning);
        }
        // A sound without a clip of its own falls back to the clip of the source on the given
        // transform. With a position there is no such fallback, and the call returns -1.
        if (!clip && carried != nullptr)
        {
            clip = carried->Clip();
        }
    }
    if (!clip)
    {
        return -1;
    }

    // Applies to 3D sounds only, and a position wins over a transform. For other sounds the
    // transform serves just for the look-up of the carried source above.
    auto place = [&](VTAudio& audio)
    {
        if (!is3DSound)
        {
            return;
        }
        if (position != nullptr)
        {
            audio.SetPosition(*position);
        }
        else
        {
            audio.SetParentTransform(transform);
        }
    };

    VTAudio* reused = nullptr;
    for (auto& [id, audio] : _soundsAudioDict)
    {
        if (!PlaysClip(*audio, clip))
        {
            continue;
        }
        // MultiPlay takes the first voice of this clip that is not playing. With one voice playing
        // and one idle the idle one is reused; with both playing, a new voice is made.
        if (policy == SameClipPlayType::MultiPlay)
        {
            if (!audio->Playing)
            {
                reused = audio.get();
                break;
            }
        }
        else if (policy == SameClipPlayType::StopAndPlay)
        {
            audio->Stop();
            reused = audio.get();
            break;
        }
        else
        {
            reused = audio.get();
            break;
        }
    }

    if (reused != nullptr)
    {
        // A voice that is still playing is left as it is under Skip: it is neither moved nor given
        // the new pitch.
        if (policy == SameClipPlayType::Skip && reused->Playing)
        {
            return reused->AudioID();
        }
        place(*reused);
        if (pitch.has_value())
        {
            reused->SetPitch(*pitch);
        }
        reused->Play();
        return reused->AudioID();
    }

    auto audio = std::make_unique<VTAudio>(*this, AudioType::Sound, info.SoundId, clip, info.Loop, false,
                                           info.Volume, 0.0f, 0.0f, nullptr);
    // The voice is placed, switched to 3D and pitched before it starts, so its first audible
    // moment already has the right settings.
    if (is3DSound)
    {
        place(*audio);
        audio->Set3DSound(true);
    }
    if (pitch.has_value())
    {
        audio->SetPitch(*pitch);
    }
    audio->Play();
    const int audioId = audio->AudioID();
    _soundsAudioDict.emplace(audioId, std::move(audio));
    return audioId;
}

// ---- finding
// -----------------------------------------------------------------------------------------------

VTAudio* SoundManager::FindBySound(const Channel& channel, int soundId)
{
    for (const auto& [id, audio] : channel)
    {
        if (audio->SoundID() == soundId)
        {
            return audio.get();
        }
    }
    return nullptr;
}

// Compares the clip the voice was given, not the one on its source, so unlike PlaysClip it also
// finds a voice whose source is already gone.
VTAudio* SoundManager::FindByClip(const Channel& channel, const std::shared_ptr<AudioClip>& clip)
{
    for (const auto& [id, audio] : channel)
    {
        if (audio->Clip() == clip)
        {
            return audio.get();
        }
    }
    return nullptr;
}

// Music is searched first, then sounds, then UI sounds; the first channel with a match wins.
VTAudio* SoundManager::GetAudio(int soundId) const
{
    if (VTAudio* audio = FindBySound(_musicAudioDict, soundId))
    {
        return audio;
    }
    if (VTAudio* audio = FindBySound(_soundsAudioDict, soundId))
    {
        return audio;
    }
    return FindBySound(_uiSoundsAudioDict, soundId);
}

VTAudio* SoundManager::GetAudio(const std::shared_ptr<AudioClip>& clip) const
{
    if (VTAudio* audio = FindByClip(_musicAudioDict, clip))
    {
        return audio;
    }
    if (VTAudio* audio = FindByClip(_soundsAudioDict, clip))
    {
        return audio;
    }
    return FindByClip(_uiSoundsAudioDict, clip);
}

VTAudio* SoundManager::GetMusicAudio(int soundId) const
{
    return FindBySound(_musicAudioDict, soundId);
}

VTAudio* SoundManager::GetMusicAudio(const std::shared_ptr<AudioClip>& clip) const
{
    return FindByClip(_musicAudioDict, clip);
}

VTAudio* SoundManager::GetSoundAudio(int soundId) const
{
    return FindBySound(_soundsAudioDict, soundId);
}

VTAudio* SoundManager::GetSoundAudio(const std::shared_ptr<AudioClip>& clip) const
{
    return FindByClip(_soundsAudioDict, clip);
}

VTAudio* SoundManager::GetUISoundAudio(int soundId) const
{
    return FindBySound(_uiSoundsAudioDict, soundId);
}

VTAudio* SoundManager::GetUISoundAudio(const std::shared_ptr<AudioClip>& clip) const
{
    return FindByClip(_uiSoundsAudioDict, clip);
}

// ---- stopping, pausing, resuming
// ---------------------------------------------------------------------------

void SoundManager::StopSound(int audioId)
{
    // Takes the audio id returned by Play, not a sound id, and looks in the sound channel alone.
    // An id that is no longer there is ignored.
    const auto it = _soundsAudioDict.find(audioId);
    if (it == _soundsAudioDict.end())
    {
        return;
    }
    it->second->Stop();
    // Stopping the source directly as well ends playback within this call, whatever the voice does
    // in its own Stop.
    if (AudioSource* source = it->second->AudioSource())
    {
        source->Stop();
    }
}

// The fade time applies to music only.
void SoundManager::StopAll(float fadeOutSeconds)
{
    StopAllMusic(fadeOutSeconds);
    StopAllSounds();
    StopAllUISounds();
}

void SoundManager::StopAllMusic(float fadeOutSeconds)
{
    for (auto& [id, audio] : _musicAudioDict)
    {
        // Zero or a negative value keeps each voice's own fade-out, which is the 1 s given by
        // PlayMusic. A positive one overwrites it on the voice.
        if (fadeOutSeconds > 0.0f)
        {
            audio->FadeOutSeconds = fadeOutSeconds;
        }
        audio->Stop();
    }
}

void SoundManager::StopAllSounds()
{
    for (auto& [id, audio] : _soundsAudioDict)
    {
        audio->Stop();
    }
}

void SoundManager::StopAllUISounds()
{
    for (auto& [id, audio] : _uiSoundsAudioDict)
    {
        audio->Stop();
    }
}

// UpdateChannel spares a voice while its Paused flag is set, so it can be resumed later, but a
// scene load in between still drops sounds and UI sounds.
void SoundManager::PauseAll()
{
    PauseAllMusic();
    PauseAllSounds();
    PauseAllUISounds();
}

void SoundManager::PauseAllMusic()
{
    for (auto& [id, audio] : _musicAudioDict)
    {
        audio->Pause();
    }
}

void SoundManager::PauseAllSounds()
{
    for (auto& [id, audio] : _soundsAudioDict)
    {
        audio->Pause();
    }
}

void SoundManager::PauseAllUISounds()
{
    for (auto& [id, audio] : _uiSoundsAudioDict)
    {
        audio->Pause();
    }
}

void SoundManager::ResumeAll()
{
    ResumeAllMusic();
    ResumeAllSounds();
    ResumeAllUISounds();
}

void SoundManager::ResumeAllMusic()
{
    for (auto& [id, audio] : _musicAudioDict)
    {
        audio->Resume();
    }
}

void SoundManager::ResumeAllSounds()
{
    for (auto& [id, audio] : _soundsAudioDict)
    {
        audio->Resume();
    }
}

void SoundManager::ResumeAllUISounds()
{
    for (auto& [id, audio] : _uiSoundsAudioDict)
    {
        audio->Resume();
    }
}

} // namespace Vantrel::Core
