#pragma once

#include "platform/audio/AudioRolloffMode.h"
#include "platform/engine/AssetAddress.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"

#include <cstdint>
#include <memory>

namespace Vantrel::Platform
{

class AudioClip;
class AudioMixerGroup;
class AudioListener;
class AudioSystem;
class SoftwareMixer;

// Plays a clip on its object: volume, pitch, loop, mute, delayed start, pause, and spatial settings (a blend
// from flat to fully positioned, with the distance roll-off between the minimum and maximum distance and the
// spread of the sound's direction). Sound goes through the current AudioSystem's mixer; the play state seen
// here is brought up to date once per frame (FrameStage::Input), so IsPlaying turns false in the first frame
// that starts after the clip would have ended. Without an audio system a played source reads as playing
// until stopped.
//
// Disabling the source (or deactivating its object) stops it; a disabled source does not play. Main thread
// only.
class AudioSource : public Cloneable<AudioSource>
{
public:
    AudioSource() = default;
    // Copies the settings and the clip; the copy is not playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // A different clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);
    // The loaded clip at the address (none for an empty one); throws when it is not loaded.
    void SetClipAddress(const ClipAddress& address);
    VANTREL_ASSET_FIELD(AudioSource, "clip", SetClipAddress);

    float Volume() const { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    VANTREL_SETTER_FIELD(AudioSource, "volume", SetVolume);
    float Pitch() const { return _pitch; }
    // Clamped to 0..3 (a speed factor).
    void SetPitch(float pitch);
    VANTREL_SETTER_FIELD(AudioSource, "pitch", SetPitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    VANTREL_SETTER_FIELD(AudioSource, "loop", SetLoop);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    VANTREL_SETTER_FIELD(AudioSource, "mute", SetMute);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }
    VANTREL_SETTER_FIELD(AudioSource, "playOnAwake", SetPlayOnAwake);
    bool IgnoreListenerPause() const { return _ignoreListenerPause; }
    void SetIgnoreListenerPause(bool value) { _ignoreListenerPause = value; }
    VANTREL_SETTER_FIELD(AudioSource, "ignoreListenerPause", SetIgnoreListenerPause);

    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return _group; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

    // 0: flat (no distance or direction), 1: fully positioned. Clamped to 0..1.
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);
    VANTREL_SETTER_FIELD(AudioSource, "spatialBlend", SetSpatialBlend);
    // Kept for the settings' sake; the mixer applies no pitch shift for motion.
    float DopplerLevel() const { return _dopplerLevel; }
    void SetDopplerLevel(float level);
    VANTREL_SETTER_FIELD(AudioSource, "dopplerLevel", SetDopplerLevel);
    // Degrees 0..360: 0 a point (full left/right panning), 180 and more no panning.
    float Spread() const { return _spread; }
    void SetSpread(float degrees);
    VANTREL_SETTER_FIELD(AudioSource, "spread", SetSpread);
    AudioRolloffMode RolloffMode() const { return _rolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode) { _rolloffMode = mode; }
    VANTREL_SETTER_FIELD(AudioSource, "rolloffMode", SetRolloffMode);
    float MinDistance() const { return _minDistance; }
    // Not below 0.
    void SetMinDistance(float distance);
    VANTREL_SETTER_FIELD(AudioSource, "minDistance", SetMinDistance);
    float MaxDistance() const { return _maxDistance; }
    // Not below the minimum distance.
    void SetMaxDistance(float distance);
    VANTREL_SETTER_FIELD(AudioSource, "maxDistance", SetMaxDistance);

    // Plays the clip from its start (restarting it when it plays). Nothing happens without a clip; on a
    // disabled source the warning "Can not play a disabled audio source" is logged.
    void Play();
    // Play after `delay` seconds (the source reads as playing while it waits).
    void PlayDelayed(float delay);
    void Stop();
    // Holds the playing clip where it is; IsPlaying reads false while paused.
    void Pause();
    void UnPause();

    bool IsPlaying() const { return _state == State::Playing; }
    // Seconds into the clip (as of this frame's update).
    float Time() const { return static_cast<float>(_time); }
    void SetTime(float seconds);

    // The gains the source gives the left and right channel now (volume, mute, group, distance and
    // direction to the current listener).
    void ComputeGains(const AudioListener* listener, float& left, float& right) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    enum class State
    {
        Stopped,
        Playing,
        Paused,
    };

    void StartVoice(double delay);
    // Pushes volume, pitch, loop and gains to the voice.
    void PushParameters();
    void PushGains();
    // The frame's update from the mixer (AudioSystem).
    void Refresh();
    SoftwareMixer* LiveMixer() const;

    std::shared_ptr<AudioClip> _clip;
    std::shared_ptr<AudioMixerGroup> _group;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    bool _ignoreListenerPause = false;
    float _spatialBlend = 0.0f;
    float _dopplerLevel = 1.0f;
    float _spread = 0.0f;
    AudioRolloffMode _rolloffMode = AudioRolloffMode::Logarithmic;
    float _minDistance = 1.0f;
    float _maxDistance = 500.0f;

    // Play state (not copied).
    State _state = State::Stopped;
    double _time = 0.0;
    std::weak_ptr<SoftwareMixer> _mixer;
    std::uint32_t _voice = 0;
};

} // namespace Vantrel::Platform
