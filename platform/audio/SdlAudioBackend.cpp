/*
 * Opens an SDL output device whose audio thread pulls samples from the attached mixer through
 * Callback. The mixer pointer and the frame count live in a separate Shared block, whose address
 * SDL keeps for as long as the device is open. Attach, Detach and Callback take the same mutex, so
 * no callback still uses the mixer once Detach has returned.
 */
#include "platform/audio/SdlAudioBackend.h"

#include "platform/audio/SoftwareMixer.h"

#include <SDL.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <span>

namespace Vantrel::Platform
{

// State the audio thread reads: the mixer pointer under its own lock, so Detach can wait for a running
// callback to end.
struct SdlAudioBackend::Shared
{
    std::mutex mutex;
    SoftwareMixer* mixer = nullptr;
    std::atomic<std::uint64_t> frames{0};
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(int wantedRate, std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    backend->_shared = std::make_unique<Shared>();
    SDL_AudioSpec want{};
    want.freq = wantedRate > 0 ? wantedRate : 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = backend->_shared.get();
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0)
    {
        error = std::string("SDL audio device: ") + SDL_GetError();
        // Balances the successful init above. The device id is still 0 here, so the destructor
        // does not quit the subsystem a second time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    backend->_device = device;
    // Only the frequency may differ from the request, so the rate SDL really opened is kept for
    // the mixer; format and channel count stay as asked.
    backend->_rate = have.freq;
    const char* driver = SDL_GetCurrentAudioDriver();
    backend->_driver = driver != nullptr ? driver : "";
    // SDL opens devices paused; callbacks start from here.
    SDL_PauseAudioDevice(device, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend()
{
    if (_device != 0)
    {
        // Closing waits for the audio thread, so the Shared block, freed after this body, is no
        // longer in use.
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::string SdlAudioBackend::Name() const
{
    return "sdl:" + _driver;
}

void SdlAudioBackend::Attach(SoftwareMixer& mixer)
{
    std::scoped_lock lock(_shared->mutex);
    _shared->mixer = &mixer;
}

void SdlAudioBackend::Detach()
{
    std::scoped_lock lock(_shared->mutex);
    _shared->mixer = nullptr;
}

std::uint64_t SdlAudioBackend::FramesPulled() const
{
    return _shared->frames.load();
}

void SdlAudioBackend::Callback(void* userData, std::uint8_t* stream, int length)
{
    auto* shared = static_cast<Shared*>(userData);
    const std::size_t floats = static_cast<std::size_t>(length) / sizeof(float);
    std::span<float> output(reinterpret_cast<float*>(stream), floats);
    std::scoped_lock lock(shared->mutex);
    if (shared->mixer != nullptr)
    {
        shared->mixer->Mix(output);
    }
    else
    {
        std::memset(stream, 0, static_cast<std::size_t>(length));
    }
    // Two floats make one stereo frame: 8192 bytes are 2048 floats, counted as 1024 frames.
    shared->frames += floats / 2;
}

} // namespace Vantrel::Platform
