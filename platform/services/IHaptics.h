#pragma once

namespace Vantrel::Platform::Services
{

// The device's vibration motor. Amplitude and frequency are 0..1 (values outside are clamped by the
// backend); durations are seconds. Looping repeats the last constant vibration until it is switched off.
// Implementations never throw to the caller.
class IHaptics
{
public:
    virtual ~IHaptics() = default;

    // A short tap.
    virtual void PlayEmphasis(float amplitude, float frequency) = 0;
    // A vibration held for `duration` seconds.
    virtual void PlayConstant(float amplitude, float frequency, float duration) = 0;
    virtual void SetLooping(bool loop) = 0;
};

} // namespace Vantrel::Platform::Services
