/*
 * Binds the AudioSource type to the name string under which the component class registry knows it.
 */
#include "platform/audio/AudioComponentClasses.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Platform
{

void AudioComponentClasses::Register(ComponentClassRegistry& registry)
{
    registry.Register<AudioSource>("AudioSource");
}

} // namespace Vantrel::Platform
