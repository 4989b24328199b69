/*
 * Drives one mixer voice from a component's settings, position and play state. The voice is
 * created when playback first starts with an audio system present; until then setters only store
 * their values, and PushParameters sends them once a voice starts. Refresh works the other way,
 * copying the position and the end of playback from the mixer. ComputeGains folds volume, mute,
 * group, distance and direction into one gain per channel. The mixer is held weakly, so it may be
 * gone before the source is.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoftwareMixer.h"
#include "platform/engine/AssetResolution.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Platform
{

// Voice, mixer, play state and time are left out, so a copy never controls or removes the
// original's voice.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other), _clip(other._clip), _group(other._group), _volume(other._volume),
      _pitch(other._pitch), _loop(other._loop), _mute(other._mute), _playOnAwake(other._playOnAwake),
      _ignoreListenerPause(other._ignoreListenerPause), _spatialBlend(other._spatialBlend),
      _dopplerLevel(other._dopplerLevel), _spread(other._spread), _rolloffMode(other._rolloffMode),
      _minDistance(other._minDistance), _maxDistance(other._maxDistance)
{
}

AudioSource::~AudioSource()
{
    // Stop keeps the voice for the next Play, so it is given back here, unless the mixer has
    // already gone.
    if (auto mixer = _mixer.lock(); mixer && _voice != 0)
    {
        mixer->RemoveVoice(_voice);
    }
}

// Null before a voice exists and after the mixer is gone; callers handle both by keeping just
// their stored values. The pointer does not keep the mixer alive, so use it at once and do not
// store it.
SoftwareMixer* AudioSource::LiveMixer() const
{
    if (_voice == 0)
    {
        return nullptr;
    }
    auto mixer = _mixer.lock();
    return mixer.get();
}

void AudioSource::SetClipAddress(const ClipAddress& address)
{
    SetClip(AssetResolution::Require<AudioClip>(address));
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    // Setting the same clip again leaves playback running; a different one stops it, because the
    // voice still plays the old clip.
    if (clip == _clip)
    {
        return;
    }
    if (_state != State::Stopped)
    {
        Stop();
    }
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    // The finite check is needed because std::clamp lets NaN through. Infinity gives 0 here too,
    // not 1.
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    PushGains();
}

void AudioSource::SetPitch(float pitch)
{
    _pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, 3.0f) : 1.0f;
    if (SoftwareMixer* mixer = LiveMixer())
    {
        mixer->SetPitch(_voice, _pitch);
    }
}

void AudioSource::SetLoop(bool loop)
{
    _loop = loop;
    if (SoftwareMixer* mixer = LiveMixer())
    {
        mixer->SetLoop(_voice, _loop);
    }
}

void AudioSource::SetMute(bool mute)
{
    _mute = mute;
    PushGains();
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group)
{
    _group = std::move(group);
    PushGains();
}

void AudioSource::SetSpatialBlend(float blend)
{
    _spatialBlend = std::isfinite(blend) ? std::clamp(blend, 0.0f, 1.0f) : 0.0f;
    PushGains();
}

void AudioSource::SetDopplerLevel(float level)
{
    _dopplerLevel = std::isfinite(level) ? std::clamp(level, 0.0f, 5.0f) : 1.0f;
}

void AudioSource::SetSpread(float degrees)
{
    _spread = std::isfinite(degrees) ? std::clamp(degrees, 0.0f, 360.0f) : 0.0f;
    PushGains();
}

void AudioSource::SetMinDistance(float distance)
{
    _minDistance = std::isfinite(distance) ? std::max(0.0f, distance) : 1.0f;
    // Keeps the maximum at or above the minimum: with a maximum of 500, a minimum of 600 makes
    // both 600.
    _maxDistance = std::max(_maxDistance, _minDistance);
    PushGains();
}

void AudioSource::SetMaxDistance(float distance)
{
    _maxDistance = std::isfinite(distance) ? std::max(_minDistance, distance) : _minDistance;
    PushGains();
}

void AudioSource::Play()
{
    StartVoice(0.0);
}

void AudioSource::PlayDelayed(float delay)
{
    StartVoice(std::isfinite(delay) ? std::max(0.0f, delay) : 0.0);
}

void AudioSource::StartVoice(double delay)
{
    if (!IsActiveAndEnabled())
    {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    if (!_clip)
    {
        return;
    }
    // Playing again while playing or paused restarts from the beginning.
    _state = State::Playing;
    _time = 0.0;
    AudioSystem* system = AudioSystem::Current();
    // Without an audio system the source still counts as playing, with no voice behind it.
    if (system == nullptr)
    {
        return;
    }
    auto mixer = _mixer.lock();
    // A voice belongs to one mixer. When the system's mixer is another one than before, the old
    // voice is removed and a new one created and tracked.
    if (!mixer || mixer != system->SharedMixer())
    {
        if (mixer && _voice != 0)
        {
            mixer->RemoveVoice(_voice);
        }
        mixer = system->SharedMixer();
        _mixer = mixer;
        _voice = mixer->CreateVoice();
        system->Track(*this);
    }
    mixer->Start(_voice, _clip, delay, 0.0);
    // Start is given only clip, delay and position, so the rest follows here. It also lifts an
    // earlier Pause, as the state is Playing by now.
    PushParameters();
}

void AudioSource::Stop()
{
    _state = State::Stopped;
    _time = 0.0;
    if (SoftwareMixer* mixer = LiveMixer())
    {
        mixer->Stop(_voice);
    }
}

void AudioSource::Pause()
{
    // Only a playing source can be paused, so UnPause cannot start a stopped one.
    if (_state != State::Playing)
    {
        return;
    }
    _state = State::Paused;
    PushParameters();
}

void AudioSource::UnPause()
{
    if (_state != State::Paused)
    {
        return;
    }
    _state = State::Playing;
    PushParameters();
}

void AudioSource::SetTime(float seconds)
{
    if (!_clip || !std::isfinite(seconds))
    {
        return;
    }
    _time = std::clamp(static_cast<double>(seconds), 0.0, _clip->LengthAsDouble());
    if (SoftwareMixer* mixer = LiveMixer())
    {
        mixer->Seek(_voice, _time);
    }
}

void AudioSource::OnEnable()
{
    if (_playOnAwake && _clip)
    {
        Play();
    }
}

void AudioSource::OnDisable()
{
    if (_state != State::Stopped)
    {
        Stop();
    }
}

void AudioSource::ComputeGains(const AudioListener* listener, float& left, float& right) const
{
    float gain = _mute ? 0.0f : _volume;
    if (_group)
    {
        gain *= _group->EffectiveVolume();
    }
    float pan = 0.0f;
    // Without a listener, or at blend 0, the source is heard flat: no fading by distance and no
    // panning.
    if (_spatialBlend > 0.0f && listener != nullptr)
    {
        const Transform& ears = listener->transform();
        const Vector3 offset = transform().Position() - ears.Position();
        const float distance = offset.Magnitude();
        float attenuation = 1.0f;
        if (distance > _minDistance)
        {
            // Tested before the linear case, so equal minimum and maximum distances never reach
            // its division by zero.
            if (distance >= _maxDistance)
            {
                attenuation = 0.0f;
            }
            else if (_rolloffMode == AudioRolloffMode::Logarithmic)
            {
                // With a minimum of 1, a distance of 4 gives 0.25.
                attenuation = _minDistance > 0.0f ? _minDistance / distance : 0.0f;
            }
            else
            {
                // Between 10 and 50, a distance of 20 gives 1 - 10 / 40 = 0.75.
                attenuation = 1.0f - (distance - _minDistance) / (_maxDistance - _minDistance);
            }
        }
        // The blend sets how much of the fading counts: attenuation 0.25 at blend 0.5 gives 0.625.
        gain *= Mathf::Lerp(1.0f, attenuation, _spatialBlend);
        // A source at the listener's own position has no direction to divide out, so it stays
        // centred.
        if (distance > 1e-5f)
        {
            const Vector3 local = ears.InverseTransformDirection(offset / distance);
            // Spread narrows the panning: 0 degrees keeps all of it, 90 half, and 180 or more
            // none.
            const float width = 1.0f - std::min(_spread, 180.0f) / 180.0f;
            pan = std::clamp(local.x, -1.0f, 1.0f) * width * _spatialBlend;
        }
    }
    // Panning only lowers the far channel: pan 0.5 halves the left and leaves the right as it is.
    left = gain * (pan > 0.0f ? 1.0f - pan : 1.0f);
    right = gain * (pan < 0.0f ? 1.0f + pan : 1.0f);
}

void AudioSource::PushGains()
{
    SoftwareMixer* mixer = LiveMixer();
    if (mixer == nullptr)
    {
        return;
    }
    float left = 0.0f;
    float right = 0.0f;
    ComputeGains(AudioListener::Current(), left, right);
    mixer->SetGains(_voice, left, right);
}

void AudioSource::PushParameters()
{
    SoftwareMixer* mixer = LiveMixer();
    if (mixer == nullptr)
    {
        return;
    }
    mixer->SetPitch(_voice, _pitch);
    mixer->SetLoop(_voice, _loop);
    const AudioSystem* system = AudioSystem::Current();
    const bool listenerPaused = system != nullptr && system->Paused() && !_ignoreListenerPause;
    // The source's own pause and the listener's are kept apart and joined only here, so lifting
    // the listener's pause does not resume a source that was paused itself.
    mixer->SetPaused(_voice, _state == State::Paused || listenerPaused);
    PushGains();
}

void AudioSource::Refresh()
{
    SoftwareMixer* mixer = LiveMixer();
    if (mixer == nullptr)
    {
        return;
    }
    const MixerVoiceState voice = mixer->State(_voice);
    // A voice that no longer runs has ended in the mixer, and this is where the source learns of
    // it.
    if (_state != State::Stopped && !voice.running)
    {
        _state = State::Stopped;
        _time = 0.0;
    }
    else if (_state != State::Stopped)
    {
        _time = voice.position;
    }
    // Sent on every refresh because movement, group volumes and the system's pause change without
    // any setter of this source being called.
    PushParameters();
}

} // namespace Vantrel::Platform
