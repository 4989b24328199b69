#pragma once

#include "items/wire/WireAbilityData.h"
#include "items/wire/WireFixedPoint.h"

#include <cstddef>
#include <cstdint>

namespace Vantrel::Engine::Item
{

// How a WireAbilityData lies in its 13 state words: StartTick as it is, then Direction, Position and
// HookedPosition (x, y, z each), Speed, TotalAngle and HookedDistance, all of these in WireFixedPoint.
// Every word pattern is a valid record.
struct WireAbilityDataCodec
{
    static constexpr std::size_t kWords = 13;

    static void Write(const WireAbilityData& value, std::uint32_t* words)
    {
        words[0] = static_cast<std::uint32_t>(value.StartTick);
        std::size_t at = 1;
        for (const Platform::Vector3* v : {&value.Direction, &value.Position, &value.HookedPosition})
        {
            words[at++] = Put(v->x);
            words[at++] = Put(v->y);
            words[at++] = Put(v->z);
        }
        words[at++] = Put(value.Speed);
        words[at++] = Put(value.TotalAngle);
        words[at] = Put(value.HookedDistance);
    }

    static WireAbilityData Read(const std::uint32_t* words)
    {
        WireAbilityData value;
        value.StartTick = static_cast<std::int32_t>(words[0]);
        std::size_t at = 1;
        for (Platform::Vector3* v : {&value.Direction, &value.Position, &value.HookedPosition})
        {
            v->x = Take(words[at++]);
            v->y = Take(words[at++]);
            v->z = Take(words[at++]);
        }
        value.Speed = Take(words[at++]);
        value.TotalAngle = Take(words[at++]);
        value.HookedDistance = Take(words[at]);
        return value;
    }

    static bool Validate(const std::uint32_t*) { return true; }

private:
    static std::uint32_t Put(float value)
    {
        return static_cast<std::uint32_t>(WireFixedPoint::Encode(value));
    }
    static float Take(std::uint32_t word) { return WireFixedPoint::Decode(static_cast<std::int32_t>(word)); }
};

} // namespace Vantrel::Engine::Item
