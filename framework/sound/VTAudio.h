#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"

#include <memory>
#include <optional>

namespace Vantrel::Platform
{
class AudioClip;
class AudioMixerGroup;
class AudioSource;
class Transform;
} // namespace Vantrel::Platform

namespace Vantrel::Core
{

class SoundManager;

// One sound under the sound manager's control: an engine audio source with its fade and play state. The
// source sits on the object given at creation; without one, music and UI sounds go on the manager's own
// object and a sound gets an object of its own ("AudioSource <clip name>") under it.
class VTAudio
{
public:
    // The channel of a sound record and of a playing sound.
    enum class AudioType : int
    {
        Music = 0,
        Sound = 1,
        UISound = 2,
    };

    VTAudio(SoundManager& manager, AudioType audioType, int soundId,
            std::shared_ptr<Platform::AudioClip> clip, bool loop, bool persist, float volume,
            float fadeInSeconds, float fadeOutSeconds, Platform::Transform* sourceTransform);
    VTAudio(const VTAudio&) = delete;
    VTAudio& operator=(const VTAudio&) = delete;

    // The id the next audio will take (process-wide, starts at 0, never reused).
    static int AudioCount() { return _audioCount; }

    int AudioID() const { return _audioID; }
    int SoundID() const { return _soundID; }
    AudioType Type() const { return _audioType; }
    // The source, null once its object is destroyed.
    Platform::AudioSource* AudioSource() const { return _audioSource.Get(); }
    // The source's clip, or the clip given at creation when the source is gone.
    std::shared_ptr<Platform::AudioClip> Clip() const;

    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    bool IsLocatedSound() const { return _isLocatedSound; }

    bool Persist = false;
    float FadeInSeconds = 0.0f;
    float FadeOutSeconds = 0.0f;
    bool Playing = false;
    bool Paused = false;
    bool Stopping = false;
    bool Stopped = false;
    bool Activated = false;
    int PlayedCount = 0;

    // The current fade volume (0..1) and the one it moves to.
    float Volume() const { return _volume; }
    float TargetVolume() const { return _targetVolume; }
    float PlayTime() const { return _playTime; }

    // Plays from the start at the sound's own volume (activating a located sound's object).
    void Play();
    // Plays routed to the mixer group (the object is not activated here).
    void Play(const std::shared_ptr<Platform::AudioMixerGroup>& mixerGroup);
    void PlayDelayed(float delay, const std::shared_ptr<Platform::AudioMixerGroup>& mixerGroup);
    // Fades out over FadeOutSeconds, then stops.
    void Stop();
    void Pause();
    void Resume();
    void SetPitch(float pitch);
    // Moves the source's object under the manager's object, to the world position.
    void SetPosition(const Platform::Vector3& position);
    // Moves the source's object under `parent`, at local position zero.
    void SetParentTransform(Platform::Transform* parent);
    // Clamped to 0..1; the fade starts from the current volume (or startVolume) and lasts fadeSeconds.
    void SetVolume(float volume, float fadeSeconds);
    void SetVolume(float volume, float fadeSeconds, float startVolume);
    // Fully spatial; with useDefaultValues the manager's doppler, spread, roll-off and distances.
    void Set3DSound(bool useDefaultValues);

    // The per-frame update (the manager calls it) with the unscaled frame time.
    void Update(float unscaledDeltaTime);

    // The source's object is the manager's own object.
    bool SourceOnManagerObject() const;
    Platform::Transform* SourceTransform() const { return _audioSourceTransform.Get(); }

private:
    void CreateAudioSource();
    void PlayAtVolume(float volume);
    void RestartFade();

    static inline int _audioCount = 0;

    SoundManager& _manager;
    float _volume = 0.0f;
    float _targetVolume = 0.0f;
    float _initTargetVolume = 0.0f;
    std::optional<float> _tempFadeSeconds;
    float _fadeTime = 0.0f;
    float _onFadeStartVolume = 0.0f;
    float _playTime = 0.0f;
    bool _loop = false;
    bool _mute = false;
    bool _isLocatedSound = false;
    AudioType _audioType;
    std::shared_ptr<Platform::AudioClip> _initClip;
    Platform::Ref<Platform::Transform> _audioSourceTransform;
    int _audioID;
    int _soundID;
    Platform::Ref<Platform::AudioSource> _audioSource;
};

} // namespace Vantrel::Core
