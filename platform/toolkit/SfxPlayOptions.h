#pragma once

#include "platform/audio/AudioRolloffMode.h"

namespace Vantrel::Platform
{

// How the sound manager plays one clip; the defaults are the manager's own.
struct SfxPlayOptions
{
    float Volume = 1.0f;
    float Pitch = 1.0f;
    // 0: flat (2D), 1: fully positioned.
    float SpatialBlend = 0.0f;
    AudioRolloffMode RolloffMode = AudioRolloffMode::Logarithmic;
    float MinDistance = 1.0f;
    float MaxDistance = 500.0f;
};

} // namespace Vantrel::Platform
