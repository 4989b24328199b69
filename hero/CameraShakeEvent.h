#pragma once

#include "platform/toolkit/BusEvent.h"

namespace Vantrel::Engine
{

// Shakes the follow camera: for Duration seconds with Amplitude and Frequency.
struct CameraShakeEvent : Platform::BusEvent<CameraShakeEvent>
{
    float Duration = 0.0f;
    float Amplitude = 0.0f;
    float Frequency = 0.0f;

    static void Trigger(float duration, float amplitude, float frequency)
    {
        CameraShakeEvent& e = Instance();
        e.Duration = duration;
        e.Amplitude = amplitude;
        e.Frequency = frequency;
        Raise();
    }
};

} // namespace Vantrel::Engine
