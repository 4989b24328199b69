#pragma once

#include "platform/audio/AudioBackend.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vantrel::Platform
{

// The SDL2 audio device: 32-bit float stereo, pulled by SDL's audio thread from the mixer. Open() brings up
// SDL's audio subsystem (SDL_AUDIODRIVER picks the driver, "dummy" for machines without sound); the device
// closes when the backend is destroyed.
class SdlAudioBackend final : public AudioBackend
{
public:
    // Null, with `error` set, when no device opens.
    static std::unique_ptr<SdlAudioBackend> Open(int wantedRate, std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::string Name() const override;
    int OutputRate() const override { return _rate; }
    void Attach(SoftwareMixer& mixer) override;
    void Detach() override;
    void Update(double seconds) override { (void)seconds; }

    // Stereo frames the device has pulled so far.
    std::uint64_t FramesPulled() const;

private:
    SdlAudioBackend() = default;
    static void Callback(void* userData, std::uint8_t* stream, int length);

    struct Shared;
    std::unique_ptr<Shared> _shared;
    std::uint32_t _device = 0;
    int _rate = 0;
    std::string _driver;
};

} // namespace Vantrel::Platform
