/*
 * Lists the enabled listeners in the order they were enabled and passes volume and pause on to the
 * current AudioSystem. Without a system the getters answer 1 and false.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <vector>

namespace Vantrel::Platform
{

namespace
{
// A static inside the function is built on first use, whatever the order in which other statics
// are initialised.
std::vector<AudioListener*>& EnabledListeners()
{
    static std::vector<AudioListener*> listeners;
    return listeners;
}
} // namespace

AudioListener* AudioListener::Current()
{
    const auto& listeners = EnabledListeners();
    // With A enabled before B, disabling A makes B heard; enabling A again puts it behind B.
    return listeners.empty() ? nullptr : listeners.front();
}

float AudioListener::Volume()
{
    const AudioSystem* system = AudioSystem::Current();
    return system != nullptr ? system->Volume() : 1.0f;
}

void AudioListener::SetVolume(float volume)
{
    if (AudioSystem* system = AudioSystem::Current())
    {
        system->SetVolume(volume);
    }
}

bool AudioListener::Pause()
{
    const AudioSystem* system = AudioSystem::Current();
    return system != nullptr && system->Paused();
}

void AudioListener::SetPause(bool pause)
{
    if (AudioSystem* system = AudioSystem::Current())
    {
        system->SetPaused(pause);
    }
}

void AudioListener::OnEnable()
{
    EnabledListeners().push_back(this);
}

void AudioListener::OnDisable()
{
    std::erase(EnabledListeners(), this);
}

} // namespace Vantrel::Platform
