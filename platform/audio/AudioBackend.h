#pragma once

#include <memory>
#include <string>

namespace Vantrel::Platform
{

class SoftwareMixer;

// Where the mixed sound goes. A backend is given the mixer once and keeps it moving: a device backend by
// pulling samples on its own thread, the silent backend by advancing the voices by each frame's time.
class AudioBackend
{
public:
    virtual ~AudioBackend() = default;

    virtual std::string Name() const = 0;
    // The rate the backend wants the mixer to produce.
    virtual int OutputRate() const = 0;
    // Starts feeding from the mixer, which outlives the backend's use of it (until Detach or destruction).
    virtual void Attach(SoftwareMixer& mixer) = 0;
    virtual void Detach() = 0;
    // Once per frame on the main thread with the unscaled frame time.
    virtual void Update(double seconds) = 0;

    // The backend for this build: silent when `headless` or when no audio device can be opened (a warning is
    // logged then), the SDL device otherwise.
    static std::unique_ptr<AudioBackend> CreateDefault(bool headless);
};

} // namespace Vantrel::Platform
