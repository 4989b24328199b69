/*
 * Keeps a process-wide pointer to the current system and drives its tracked sources once per input
 * stage. An update moves the backend first, so that the sources then read the voice state of this
 * frame. A tracked reference that reads null is passed over, and dropped at the next update.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/audio/SoftwareMixer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Platform
{

namespace
{
AudioSystem*& CurrentSystem()
{
    static AudioSystem* current = nullptr;
    return current;
}
} // namespace

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : _previous(CurrentSystem()),
      _backend(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>())
{
    _mixer = std::make_shared<SoftwareMixer>(_backend->OutputRate());
    _backend->Attach(*_mixer);
    _hook = engine.AddStageCallback(FrameStage::Input, [this] { Update(Time::UnscaledDeltaTime()); });
    CurrentSystem() = this;
}

AudioSystem::~AudioSystem()
{
    // The hook's callback captures this system, so it goes before the backend it would update.
    // Detach then runs while the mixer still exists, since the backend may be using it on another
    // thread.
    _hook.Reset();
    _backend->Detach();
    _backend.reset();
    if (CurrentSystem() == this)
    {
        CurrentSystem() = _previous;
    }
}

AudioSystem* AudioSystem::Current()
{
    return CurrentSystem();
}

void AudioSystem::SetVolume(float volume)
{
    // NaN and infinity give full volume instead of reaching the clamp; 1.5 becomes 1.
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    _mixer->SetMasterGain(_volume);
}

void AudioSystem::SetPaused(bool paused)
{
    _paused = paused;
    // Sources are pushed at once, without waiting for the next frame's update.
    for (const Ref<AudioSource>& source : _sources)
    {
        if (AudioSource* live = source.Get())
        {
            live->PushParameters();
        }
    }
}

void AudioSystem::Track(AudioSource& source)
{
    _sources.emplace_back(source);
}

void AudioSystem::Update(double seconds)
{
    _backend->Update(seconds);
    std::erase_if(_sources, [](const Ref<AudioSource>& source) { return source.Get() == nullptr; });
    // Refresh may not add sources, but keep to an index walk in case a callback ever does.
    for (std::size_t i = 0; i < _sources.size(); ++i)
    {
        if (AudioSource* live = _sources[i].Get())
        {
            live->Refresh();
        }
    }
}

} // namespace Vantrel::Platform
