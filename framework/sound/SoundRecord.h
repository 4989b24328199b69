#pragma once

#include "framework/sound/VTAudio.h"

#include <string>

namespace Vantrel::Core
{

// One row of the sound table as the sound manager reads it.
struct SoundRecord
{
    int ID = 0;
    VTAudio::AudioType Type = VTAudio::AudioType::Music;
    // Content address of the clip.
    std::string Key;
    bool Loop = false;
    float Volume = 0.0f;
    float Delay = 0.0f;
    // A sound-channel sound loaded with the music and UI sounds rather than by its user.
    bool CommonSound = false;
};

} // namespace Vantrel::Core
