/*
 * Hands each frame's time to the attached mixer; while detached, nothing advances.
 */
#include "platform/audio/SilentAudioBackend.h"

#include "platform/audio/SoftwareMixer.h"

namespace Vantrel::Platform
{

void SilentAudioBackend::Update(double seconds)
{
    if (_mixer != nullptr)
    {
        _mixer->Advance(seconds);
    }
}

} // namespace Vantrel::Platform
