#pragma once

#include "framework/sound/VTAudio.h"

#include <memory>

namespace Vantrel::Platform
{
class AudioClip;
class AudioMixerGroup;
} // namespace Vantrel::Platform

namespace Vantrel::Core
{

// One loaded sound of the sound table.
struct SoundInfo
{
    std::shared_ptr<Platform::AudioClip> AudioClip;
    // The sound records name no group: the default output.
    std::shared_ptr<Platform::AudioMixerGroup> OutputAudioMixerGroup;
    int SoundId = 0;
    VTAudio::AudioType Type = VTAudio::AudioType::Sound;
    float Volume = 1.0f;
    float StartDelay = 0.0f;
    bool Loop = false;
};

} // namespace Vantrel::Core
