/*
 * Chooses where sound goes, falling back from the SDL device to the silent backend, so the caller
 * gets a backend even when opening the device fails.
 */
#include "platform/audio/AudioBackend.h"

#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/engine/Debug.h"

namespace Vantrel::Platform
{

std::unique_ptr<AudioBackend> AudioBackend::CreateDefault(bool headless)
{
    if (!headless)
    {
        std::string error;
        if (auto device = SdlAudioBackend::Open(48000, error))
        {
            return device;
        }
        Debug::LogWarning("No audio device, sound stays silent: " + error);
    }
    return std::make_unique<SilentAudioBackend>();
}

} // namespace Vantrel::Platform
