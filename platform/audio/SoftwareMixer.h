#pragma once

#include "platform/audio/MixerVoiceState.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Vantrel::Platform
{

class AudioClip;

// Mixes the playing voices into interleaved stereo float samples at its output rate. Each voice plays one
// clip from a start point, after an optional delay, at a pitch (a speed factor) with a gain per output
// channel, once or looping. Every operation is thread-safe: the main thread starts and steers voices while
// the device thread calls Mix; a silent run calls Advance instead, which moves the voices exactly as Mix
// would without producing samples.
class SoftwareMixer
{
public:
    using VoiceId = std::uint32_t;

    explicit SoftwareMixer(int outputRate = 48000);
    SoftwareMixer(const SoftwareMixer&) = delete;
    SoftwareMixer& operator=(const SoftwareMixer&) = delete;

    int OutputRate() const { return _outputRate; }

    // A new voice, silent until started. Ids are never 0 and never reused.
    VoiceId CreateVoice();
    // Forgets the voice; unknown ids are ignored.
    void RemoveVoice(VoiceId id);
    // (Re)starts the voice on the clip at `startSeconds` after `delaySeconds`; not paused.
    void Start(VoiceId id, std::shared_ptr<const AudioClip> clip, double delaySeconds = 0.0,
               double startSeconds = 0.0);
    // Ends the voice (it stays known, not running).
    void Stop(VoiceId id);
    void SetPaused(VoiceId id, bool paused);
    void SetLoop(VoiceId id, bool loop);
    // Negative pitches are taken as 0 (the voice holds its place).
    void SetPitch(VoiceId id, float pitch);
    void SetGains(VoiceId id, float left, float right);
    // Moves a running voice to a point of its clip (clamped to the clip).
    void Seek(VoiceId id, double seconds);
    MixerVoiceState State(VoiceId id) const;

    // A factor on everything mixed (the listener's volume).
    void SetMasterGain(float gain);

    // Writes `frames` stereo frames (2 x frames floats) and advances the voices by them.
    void Mix(std::span<float> output);
    // Advances the voices by `seconds` without output.
    void Advance(double seconds);

    std::size_t VoiceCount() const;
    std::size_t RunningVoiceCount() const;

private:
    struct Voice
    {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0; // clip frames
        double delay = 0.0;    // seconds
        float pitch = 1.0f;
        float left = 1.0f;
        float right = 1.0f;
        bool running = false;
        bool paused = false;
        bool loop = false;
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    // Advances one voice by `seconds`, mixing into `out` (stereo frames) when not null.
    void Run(Voice& voice, double seconds, float* out, std::size_t frames);

    const int _outputRate;
    mutable std::mutex _mutex;
    std::vector<Voice> _voices;
    VoiceId _nextId = 1;
    float _masterGain = 1.0f;
};

} // namespace Vantrel::Platform
