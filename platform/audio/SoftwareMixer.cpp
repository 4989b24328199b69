/*
 * Holds the voices behind one mutex and moves them on in Run, called either by Mix, which adds
 * their samples to a buffer, or by Advance, which only counts time. Calls that steer a voice lock
 * first and then look it up by id; an unknown id changes nothing. Find and Run do not lock: the
 * caller must already hold the mutex, which is not recursive. Positions are fractional clip
 * frames, while callers give and get seconds.
 */
#include "platform/audio/SoftwareMixer.h"

#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Vantrel::Platform
{

namespace
{
// A clip counts as ended this close to its last frame, so that frame times summed in single precision end a
// clip in the frame that reaches its length.
constexpr double kEndToleranceSeconds = 1e-6;
} // namespace

// Mix and Run divide by the rate, so zero or a negative one is replaced.
SoftwareMixer::SoftwareMixer(int outputRate) : _outputRate(outputRate > 0 ? outputRate : 48000) {}

SoftwareMixer::VoiceId SoftwareMixer::CreateVoice()
{
    std::scoped_lock lock(_mutex);
    Voice voice;
    voice.id = _nextId++;
    _voices.push_back(std::move(voice));
    return _voices.back().id;
}

void SoftwareMixer::RemoveVoice(VoiceId id)
{
    // Declared outside the locked block: if this was the clip's last owner, its memory is freed
    // after the mutex is released, without holding up the device thread.
    std::shared_ptr<const AudioClip> release;
    {
        std::scoped_lock lock(_mutex);
        auto it = std::find_if(_voices.begin(), _voices.end(), [id](const Voice& v) { return v.id == id; });
        if (it == _voices.end())
        {
            return;
        }
        release = std::move(it->clip);
        _voices.erase(it);
    }
}

// The pointer holds only while the lock does, since adding or removing a voice can move the others
// in the vector.
SoftwareMixer::Voice* SoftwareMixer::Find(VoiceId id)
{
    for (Voice& voice : _voices)
    {
        if (voice.id == id)
        {
            return &voice;
        }
    }
    return nullptr;
}

const SoftwareMixer::Voice* SoftwareMixer::Find(VoiceId id) const
{
    for (const Voice& voice : _voices)
    {
        if (voice.id == id)
        {
            return &voice;
        }
    }
    return nullptr;
}

void SoftwareMixer::Start(VoiceId id, std::shared_ptr<const AudioClip> clip, double delaySeconds,
                          double startSeconds)
{
    // Declared before the lock and so destroyed after it: the replaced clip is let go with the
    // mutex already released.
    std::shared_ptr<const AudioClip> previous;
    std::scoped_lock lock(_mutex);
    Voice* voice = Find(id);
    if (voice == nullptr)
    {
        return;
    }
    previous = std::exchange(voice->clip, std::move(clip));
    voice->running = voice->clip != nullptr;
    voice->paused = false;
    voice->delay = std::max(0.0, delaySeconds);
    voice->position = 0.0;
    if (voice->clip)
    {
        const double frames = static_cast<double>(voice->clip->Samples());
        // A start past the end is held at the end: 2 s at 44100 Hz in a clip of 66150 frames gives
        // 66150, not 88200. A one-shot voice then ends on its next run, a looping one wraps.
        voice->position = std::clamp(startSeconds * voice->clip->Frequency(), 0.0, frames);
    }
}

void SoftwareMixer::Stop(VoiceId id)
{
    std::scoped_lock lock(_mutex);
    // The clip stays with the voice until the next Start or its removal.
    if (Voice* voice = Find(id))
    {
        voice->running = false;
        voice->paused = false;
        voice->position = 0.0;
        voice->delay = 0.0;
    }
}

void SoftwareMixer::SetPaused(VoiceId id, bool paused)
{
    std::scoped_lock lock(_mutex);
    if (Voice* voice = Find(id))
    {
        voice->paused = paused;
    }
}

void SoftwareMixer::SetLoop(VoiceId id, bool loop)
{
    std::scoped_lock lock(_mutex);
    if (Voice* voice = Find(id))
    {
        voice->loop = loop;
    }
}

void SoftwareMixer::SetPitch(VoiceId id, float pitch)
{
    std::scoped_lock lock(_mutex);
    if (Voice* voice = Find(id))
    {
        // NaN and infinity also become 0, which keeps the position finite.
        voice->pitch = std::isfinite(pitch) ? std::max(0.0f, pitch) : 0.0f;
    }
}

void SoftwareMixer::SetGains(VoiceId id, float left, float right)
{
    std::scoped_lock lock(_mutex);
    if (Voice* voice = Find(id))
    {
        // Voices are summed into one buffer, so a NaN gain here would spoil the sound of the
        // others too.
        voice->left = std::isfinite(left) ? left : 0.0f;
        voice->right = std::isfinite(right) ? right : 0.0f;
    }
}

void SoftwareMixer::Seek(VoiceId id, double seconds)
{
    std::scoped_lock lock(_mutex);
    if (Voice* voice = Find(id); voice != nullptr && voice->clip)
    {
        voice->position =
            std::clamp(seconds * voice->clip->Frequency(), 0.0, static_cast<double>(voice->clip->Samples()));
    }
}

MixerVoiceState SoftwareMixer::State(VoiceId id) const
{
    std::scoped_lock lock(_mutex);
    MixerVoiceState state;
    if (const Voice* voice = Find(id))
    {
        state.exists = true;
        state.running = voice->running;
        state.paused = voice->paused;
        state.delay = voice->delay;
        state.position = voice->clip ? voice->position / voice->clip->Frequency() : 0.0;
    }
    return state;
}

void SoftwareMixer::SetMasterGain(float gain)
{
    std::scoped_lock lock(_mutex);
    _masterGain = std::isfinite(gain) ? std::max(0.0f, gain) : 0.0f;
}

std::size_t SoftwareMixer::VoiceCount() const
{
    std::scoped_lock lock(_mutex);
    return _voices.size();
}

std::size_t SoftwareMixer::RunningVoiceCount() const
{
    std::scoped_lock lock(_mutex);
    return static_cast<std::size_t>(
        std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.running; }));
}

void SoftwareMixer::Mix(std::span<float> output)
{
    // Run adds to the buffer, so it has to begin as silence, also when no voice is running.
    std::fill(output.begin(), output.end(), 0.0f);
    const std::size_t frames = output.size() / 2;
    std::scoped_lock lock(_mutex);
    if (frames == 0)
    {
        return;
    }
    const double seconds = static_cast<double>(frames) / _outputRate;
    for (Voice& voice : _voices)
    {
        Run(voice, seconds, output.data(), frames);
    }
    // Clamped only after all voices are summed: 0.8 + 0.8 - 0.7 gives 0.9, where clamping along
    // the way would give 0.3.
    for (float& sample : output)
    {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

void SoftwareMixer::Advance(double seconds)
{
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0.0))
    {
        return;
    }
    std::scoped_lock lock(_mutex);
    for (Voice& voice : _voices)
    {
        Run(voice, seconds, nullptr, 0);
    }
}

void SoftwareMixer::Run(Voice& voice, double seconds, float* out, std::size_t frames)
{
    // A paused voice keeps its remaining delay as well as its position.
    if (!voice.running || voice.paused || !voice.clip)
    {
        return;
    }
    const AudioClip& clip = *voice.clip;
    const double clipFrames = static_cast<double>(clip.Samples());
    const double tolerance = kEndToleranceSeconds * clip.Frequency();

    // The start delay runs in output time.
    if (voice.delay > 0.0)
    {
        if (out != nullptr)
        {
            // Rounds up to whole frames; the small subtraction keeps rounding noise from adding
            // one. At 48000 Hz a delay of 0.01 s skips 480 frames, which leaves 544 of a
            // 1024-frame buffer for the clip.
            const auto wait = static_cast<std::size_t>(std::ceil(voice.delay * _outputRate - 1e-9));
            const std::size_t skipped = std::min(frames, wait);
            out += skipped * 2;
            frames -= skipped;
            voice.delay = std::max(0.0, voice.delay - static_cast<double>(skipped) / _outputRate);
            if (frames == 0)
            {
                return;
            }
        }
        else
        {
            // The delay uses up its part of the time and the clip gets the rest: with 0.25 s to
            // wait, a step of 0.4 s plays 0.15 s.
            const double waited = std::min(voice.delay, seconds);
            voice.delay -= waited;
            seconds -= waited;
            if (voice.delay > 0.0 || seconds <= 0.0)
            {
                return;
            }
        }
    }

    // An empty clip ends here even when looping, as the wrap below would divide by zero frames.
    if (clipFrames <= 0.0)
    {
        voice.running = false;
        voice.position = 0.0;
        return;
    }

    // Clip frames per output frame: a 24000 Hz clip at pitch 1 moves by 0.5 at an output rate of
    // 48000 Hz.
    const double step = static_cast<double>(clip.Frequency()) * voice.pitch / _outputRate;
    if (out == nullptr)
    {
        voice.position += seconds * clip.Frequency() * voice.pitch;
        if (voice.position >= clipFrames - tolerance)
        {
            if (voice.loop)
            {
                // The remainder also covers a step longer than the clip: position 250 in a clip of
                // 100 frames becomes 50.
                voice.position = std::fmod(voice.position, clipFrames);
                if (voice.position >= clipFrames - tolerance)
                {
                    voice.position = 0.0;
                }
            }
            else
            {
                voice.running = false;
                voice.position = 0.0;
            }
        }
        return;
    }

    const std::span<const float> data = clip.Data();
    const std::size_t count = static_cast<std::size_t>(clip.Samples());
    const bool stereo = clip.Channels() == 2;
    const float left = voice.left * _masterGain;
    const float right = voice.right * _masterGain;
    double position = voice.position;
    for (std::size_t i = 0; i < frames; ++i)
    {
        // Tested before each read, so that the index below stays inside the clip.
        if (position >= clipFrames - tolerance)
        {
            if (!voice.loop)
            {
                voice.running = false;
                voice.position = 0.0;
                return;
            }
            position = std::fmod(position, clipFrames);
        }
        const auto index = static_cast<std::size_t>(position);
        const float frac = static_cast<float>(position - static_cast<double>(index));
        std::size_t next = index + 1;
        if (next >= count)
        {
            // The last frame blends into the first when looping, otherwise into itself, so nothing
            // is read past the data.
            next = voice.loop ? 0 : index;
        }
        float l;
        float r;
        if (stereo)
        {
            l = data[index * 2] + (data[next * 2] - data[index * 2]) * frac;
            r = data[index * 2 + 1] + (data[next * 2 + 1] - data[index * 2 + 1]) * frac;
        }
        else
        {
            l = data[index] + (data[next] - data[index]) * frac;
            r = l;
        }
        out[i * 2] += l * left;
        out[i * 2 + 1] += r * right;
        position += step;
    }
    // Catches an end reached by the buffer's last frame, so that State reports it now and not one
    // buffer later.
    if (position >= clipFrames - tolerance)
    {
        if (voice.loop)
        {
            position = std::fmod(position, clipFrames);
        }
        else
        {
            voice.running = false;
            position = 0.0;
        }
    }
    voice.position = position;
}

} // namespace Vantrel::Platform
