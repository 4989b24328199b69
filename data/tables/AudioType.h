#pragma once

#include "data/tables/EnumTraits.h"
#include "framework/sound/VTAudio.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// Sound channel of a sound record and of a playing sound: the sound manager's own channel type.
using AudioType = Core::VTAudio::AudioType;

template <> struct EnumTraits<AudioType>
{
    static constexpr std::array<EnumEntry<AudioType>, 3> Entries{{
        EnumEntry<AudioType>{AudioType::Music, "Music"},
        EnumEntry<AudioType>{AudioType::Sound, "Sound"},
        EnumEntry<AudioType>{AudioType::UISound, "UISound"},
    }};
};

} // namespace Vantrel::Engine::Data
