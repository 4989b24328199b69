/*
 * Drives one engine audio source and lays its own volume fade over it. The play calls start the
 * source and set a target volume, Stop merely sets that target to zero, and Update moves the
 * volume along, writes it to the source and carries out the pending stop. The reference to the
 * source turns null once its object is destroyed; the next play call then builds a new source from
 * the clip, loop and mute values kept here. Volumes held here are before option scaling, which
 * Update applies as it writes them.
 */
#include "framework/sound/VTAudio.h"

#include "framework/sound/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Core
{

using Source = Platform::AudioSource;
using Platform::GameObject;
using Platform::Transform;

// The audio takes the counter's present value as its id, and the body then moves the counter on.
// Nothing is heard yet: a play call has to start the source and Update has to raise its volume.
VTAudio::VTAudio(SoundManager& manager, AudioType audioType, int soundId,
                 std::shared_ptr<Platform::AudioClip> clip, bool loop, bool persist, float volume,
                 float fadeInSeconds, float fadeOutSeconds, Transform* sourceTransform)
    : Persist(persist), FadeInSeconds(fadeInSeconds), FadeOutSeconds(fadeOutSeconds), _manager(manager),
      _loop(loop), _audioType(audioType), _initClip(std::move(clip)), _audioID(_audioCount), _soundID(soundId)
{
    // Where the source sits: on the given transform, on a new object of its own for a sound, or on the
    // manager's object.
    if (sourceTransform != nullptr)
    {
        // An object supplied by the caller is not marked as located, so this class never switches
        // it on or off.
        _audioSourceTransform = sourceTransform;
    }
    else if (audioType == AudioType::Sound)
    {
        const std::string clipName = _initClip ? _initClip->Name() : std::string();
        GameObject& object = GameObject::Create("AudioSource " + clipName, &manager.transform());
        _audioSourceTransform = &object.Transform();
        _isLocatedSound = true;
    }
    else
    {
        _audioSourceTransform = &manager.transform();
    }
    // The audio source on that object.
    CreateAudioSource();
    // A fresh id; the volume starts at zero and fades in to the requested one.
    ++_audioCount;
    _volume = 0.0f;
    _targetVolume = volume;
    // Kept apart from the target because Stop overwrites the target with zero, and a later Play
    // needs the sound's own volume back.
    _initTargetVolume = volume;
    // Mute from the sound options, read once here.
    const SoundOptionValues options = manager.Options();
    // UI sounds share the sound mute, just as they share the sound volume.
    const bool mute = audioType == AudioType::Music ? (options.MuteAll || options.MuteMusic)
                                                    : (options.MuteAll || options.MuteSound);
    SetMute(mute);
}

// Runs at creation and again from the play calls when the source has gone. It restores clip, loop
// and mute, but not pitch or 3D settings, which live on the source alone.
void VTAudio::CreateAudioSource()
{
    Transform* holder = _audioSourceTransform.Get();
    if (holder == nullptr)
    {
        // The object that carried the source is gone: a located sound gets a new one, others go back on the
        // manager's object.
        if (_audioType == AudioType::Sound && _isLocatedSound)
        {
            const std::string clipName = _initClip ? _initClip->Name() : std::string();
            holder = &GameObject::Create("AudioSource " + clipName, &_manager.transform()).Transform();
        }
        else
        {
            holder = &_manager.transform();
        }
        _audioSourceTransform = holder;
    }
    Source* source = nullptr;
    // Several audios can sit on the manager's object, so each adds a source of its own there;
    // taking an existing one would seize another audio's source. On any other object a source
    // already present is reused, which is why a transform should carry one sound at a time.
    if (holder != &_manager.transform())
    {
        source = holder->gameObject().GetComponent<Source>();
    }
    if (source == nullptr)
    {
        source = &holder->gameObject().AddComponent<Source>();
    }
    // Playback has to begin with a play call, not when the holder's object becomes active.
    source->SetPlayOnAwake(false);
    if (_initClip)
    {
        source->SetClip(_initClip);
    }
    // Silent until Update writes the first faded volume, so a sound does not begin with a burst at
    // full level.
    source->SetVolume(0.0f);
    source->SetLoop(_loop);
    source->SetMute(_mute);
    _audioSource = source;
}

std::shared_ptr<Platform::AudioClip> VTAudio::Clip() const
{
    if (const Source* source = _audioSource.Get())
    {
        return source->Clip();
    }
    return _initClip;
}

void VTAudio::SetLoop(bool loop)
{
    // Stored even when there is no source, so that a rebuilt one receives it.
    _loop = loop;
    if (Source* source = _audioSource.Get())
    {
        source->SetLoop(loop);
    }
}

void VTAudio::SetMute(bool mute)
{
    _mute = mute;
    if (Source* source = _audioSource.Get())
    {
        source->SetMute(mute);
    }
}

bool VTAudio::SourceOnManagerObject() const
{
    const Source* source = _audioSource.Get();
    return source != nullptr && &source->gameObject() == &_manager.gameObject();
}

// Makes the volume reached so far the new starting point, so a change of target in mid-fade causes
// no jump.
void VTAudio::RestartFade()
{
    _fadeTime = 0.0f;
    _onFadeStartVolume = _volume;
}

void VTAudio::Play()
{
    PlayAtVolume(_initTargetVolume);
}

void VTAudio::PlayAtVolume(float volume)
{
    if (_audioSource.Get() == nullptr)
    {
        CreateAudioSource();
    }
    // The object may have been switched off when the clip last ended, and a source on an inactive
    // object cannot play, so this comes before the start.
    if (_isLocatedSound)
    {
        if (Transform* holder = _audioSourceTransform.Get())
        {
            holder->gameObject().SetActive(true);
        }
    }
    _audioSource->Play();
    _targetVolume = volume;
    RestartFade();
    _playTime = 0.0f;
    PlayedCount = 0;
    Playing = true;
    Stopped = false;
}

void VTAudio::Play(const std::shared_ptr<Platform::AudioMixerGroup>& mixerGroup)
{
    if (_audioSource.Get() == nullptr)
    {
        CreateAudioSource();
    }
    _audioSource->SetOutputAudioMixerGroup(mixerGroup);
    _audioSource->Play();
    _targetVolume = _initTargetVolume;
    RestartFade();
    _playTime = 0.0f;
    PlayedCount = 0;
    Playing = true;
    Stopped = false;
}

void VTAudio::PlayDelayed(float delay, const std::shared_ptr<Platform::AudioMixerGroup>& mixerGroup)
{
    if (_audioSource.Get() == nullptr)
    {
        CreateAudioSource();
    }
    _audioSource->SetOutputAudioMixerGroup(mixerGroup);
    _audioSource->PlayDelayed(delay);
    _targetVolume = _initTargetVolume;
    RestartFade();
    _playTime = 0.0f;
    PlayedCount = 0;
    Playing = true;
    Stopped = false;
}

// The source keeps sounding until Update has brought the volume to zero. If it is already zero,
// the next Update stops it at once.
void VTAudio::Stop()
{
    _targetVolume = 0.0f;
    Stopping = true;
    RestartFade();
}

void VTAudio::Pause()
{
    if (Source* source = _audioSource.Get())
    {
        source->Pause();
    }
    // The flag keeps Update from counting play time and from taking the silent source for a
    // finished one.
    Paused = true;
}

void VTAudio::Resume()
{
    if (Source* source = _audioSource.Get())
    {
        source->UnPause();
    }
    Paused = false;
}

void VTAudio::SetPitch(float pitch)
{
    if (Source* source = _audioSource.Get())
    {
        source->SetPitch(pitch);
    }
}

// The whole object that carries the source is moved, along with anything else on it.
void VTAudio::SetPosition(const Platform::Vector3& position)
{
    if (Source* source = _audioSource.Get())
    {
        Transform& holder = source->transform();
        holder.SetParent(&_manager.transform());
        holder.SetPosition(position);
    }
}

void VTAudio::SetParentTransform(Transform* parent)
{
    if (Source* source = _audioSource.Get())
    {
        Transform& holder = source->transform();
        holder.SetParent(parent, false);
        holder.SetLocalPosition(Platform::Vector3::Zero());
    }
}

void VTAudio::SetVolume(float volume, float fadeSeconds)
{
    SetVolume(volume, fadeSeconds, _volume);
}

// The given duration replaces FadeInSeconds and FadeOutSeconds until the target is reached. For
// example, SetVolume(0.5, 2, 0) stands at 0.25 after one second. The sound's own volume is
// untouched, so the next Play returns to it.
void VTAudio::SetVolume(float volume, float fadeSeconds, float startVolume)
{
    _targetVolume = Platform::Mathf::Clamp01(volume);
    _fadeTime = 0.0f;
    _onFadeStartVolume = startVolume;
    _volume = startVolume;
    _tempFadeSeconds = fadeSeconds;
}

void VTAudio::Set3DSound(bool useDefaultValues)
{
    Source* source = _audioSource.Get();
    if (source == nullptr)
    {
        return;
    }
    source->SetSpatialBlend(1.0f);
    // Without the defaults, only the spatial blend changes and the source keeps its other 3D
    // settings.
    if (useDefaultValues)
    {
        source->SetDopplerLevel(_manager.DopplerLevel);
        source->SetSpread(_manager.Spread);
        source->SetRolloffMode(_manager.RolloffMode);
        source->SetMinDistance(_manager.MinDistance);
        source->SetMaxDistance(_manager.MaxDistance);
    }
}

void VTAudio::Update(float unscaledDeltaTime)
{
    // Nothing to do once the source is gone.
    Source* source = _audioSource.Get();
    if (source == nullptr)
    {
        return;
    }
    // Mark the audio as having run an update.
    Activated = true;
    // Move the volume along the fade towards the target volume.
    if (_volume != _targetVolume)
    {
        _fadeTime += unscaledDeltaTime;
        // A duration set through SetVolume wins; otherwise the direction of the change picks
        // fade-out or fade-in.
        const float duration = _tempFadeSeconds.has_value() ? *_tempFadeSeconds
                               : _volume > _targetVolume    ? FadeOutSeconds
                                                            : FadeInSeconds;
        // A duration of zero or less completes the fade in this update, which also avoids dividing
        // by zero.
        const float progress = duration > 0.0f ? Platform::Mathf::Clamp01(_fadeTime / duration) : 1.0f;
        // Interpolates from the fade's start, not from the last value, so the change is linear:
        // from 0 to 0.8 over 1 second, 0.25 seconds gives 0.2. With a target of zero, full
        // progress yields exactly zero, which the stop test below relies on.
        _volume = _onFadeStartVolume + (_targetVolume - _onFadeStartVolume) * progress;
        if (_volume == _targetVolume)
        {
            _tempFadeSeconds.reset();
        }
    }
    // Scale by the channel's option volume and the global volume.
    source->SetVolume(_volume * _manager.ChannelVolume(_audioType) * _manager.GlobalVolume());
    // Count the play time and the number of times the clip has played through.
    if (!Paused)
    {
        _playTime += unscaledDeltaTime;
        const auto& clip = source->Clip();
        const float length = clip ? clip->Length() : 0.0f;
        // With a clip of 2.5 seconds, a play time of 6 gives floor(2.4) = 2 full plays. A missing
        // or zero-length clip counts as 0.
        PlayedCount = length > 0.0f ? static_cast<int>(std::floor(_playTime / length)) : 0;
    }
    // A stop whose fade-out has reached silence stops the source.
    if (_volume == 0.0f && Stopping)
    {
        // The volume must be zero as well as the stop requested, since a sound just starting its
        // fade-in is also at zero.
        source->Stop();
        Playing = false;
        Paused = false;
        Stopping = false;
        Stopped = true;
        _loop = false;
    }
    // Follow the source's own play state. A paused source reads as not playing; its object stays active so
    // that resuming can play it again.
    const bool sourcePlaying = source->IsPlaying();
    if (sourcePlaying != Playing)
    {
        Playing = sourcePlaying;
        // Reached when a clip ends by itself: the located sound's object is switched off until
        // Play activates it again.
        if (!Playing && _isLocatedSound && !Paused)
        {
            if (Transform* holder = _audioSourceTransform.Get())
            {
                holder->gameObject().SetActive(false);
            }
        }
    }
}

} // namespace Vantrel::Core
