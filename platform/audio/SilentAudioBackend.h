#pragma once

#include "platform/audio/AudioBackend.h"

namespace Vantrel::Platform
{

// No device: every frame the voices advance by the frame's time, so sources play, loop and end on time
// without a sound. Used by the headless build and by tests.
class SilentAudioBackend final : public AudioBackend
{
public:
    explicit SilentAudioBackend(int outputRate = 48000) : _outputRate(outputRate) {}

    std::string Name() const override { return "silent"; }
    int OutputRate() const override { return _outputRate; }
    void Attach(SoftwareMixer& mixer) override { _mixer = &mixer; }
    void Detach() override { _mixer = nullptr; }
    void Update(double seconds) override;

private:
    int _outputRate;
    SoftwareMixer* _mixer = nullptr;
};

} // namespace Vantrel::Platform
