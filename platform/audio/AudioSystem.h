#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/engine/HookHandle.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <vector>

namespace Vantrel::Platform
{

class AudioSource;
class Engine;
class SoftwareMixer;

// The sound of one engine: a software mixer and the backend it plays through (the silent one unless another
// is given). Constructing one makes it current (AudioSystem::Current(), used by AudioSource); destroying it
// restores the previous one and silences its sources. Every frame, in FrameStage::Input, the backend moves on
// by the unscaled frame time (the silent backend advances the voices by it) and the sources read their play
// state back and refresh their gains against the listener. Main thread only.
class AudioSystem
{
public:
    explicit AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend = nullptr);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem* Current();

    SoftwareMixer& Mixer() { return *_mixer; }
    const std::shared_ptr<SoftwareMixer>& SharedMixer() const { return _mixer; }
    AudioBackend& Backend() { return *_backend; }

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Paused() const { return _paused; }
    void SetPaused(bool paused);

    // One frame's update (the stage hook calls it with the unscaled frame time).
    void Update(double seconds);

    // Sources that have a voice in this system's mixer.
    std::size_t SourceCount() const { return _sources.size(); }

private:
    friend class AudioSource;
    void Track(AudioSource& source);

    AudioSystem* _previous;
    std::shared_ptr<SoftwareMixer> _mixer;
    std::unique_ptr<AudioBackend> _backend;
    HookHandle _hook;
    std::vector<Ref<AudioSource>> _sources;
    float _volume = 1.0f;
    bool _paused = false;
};

} // namespace Vantrel::Platform
