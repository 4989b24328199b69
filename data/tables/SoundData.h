#pragma once

#include "data/tables/AudioType.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data
{

// One sound. Store table Sounds, keyed by ID.
struct SoundData
{
    int32_t ID = 0;
    Data::AudioType Type = Data::AudioType::Music;
    std::string Key;
    bool Loop = false;
    float Volume = 0.0f;
    float Delay = 0.0f;
    bool CommonSound = false;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("ID", self.ID);
        visit("Type", self.Type);
        visit("Key", self.Key);
        visit("Loop", self.Loop);
        visit("Volume", self.Volume);
        visit("Delay", self.Delay);
        visit("CommonSound", self.CommonSound);
    }
};

} // namespace Vantrel::Engine::Data
