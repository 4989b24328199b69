#pragma once

#include "platform/engine/math/Vector3.h"

#include <cstdint>

namespace Vantrel::Engine::Item
{

// The networked record of a runner's wire: 13 words, in this order. Every vector component and float travels
// in the wire's own fixed point (WireAbilityDataCodec), so each write rounds it to 0.001.
struct WireAbilityData
{
    // Tick at which the hook latched (0 = none).
    std::int32_t StartTick = 0;
    // Unit direction of the swing step in the level plane (z 0).
    Platform::Vector3 Direction;
    // The runner's position on the swing circle (z 0).
    Platform::Vector3 Position;
    // Where the hook is while it flies, or holds while latched.
    Platform::Vector3 HookedPosition;
    // Swing speed along the circle, units per second.
    float Speed = 0.0f;
    // The runner's angle around the hook in degrees (0 = to the right of the hook, -90 = straight below),
    // kept in (-360, 360).
    float TotalAngle = 0.0f;
    // Length of the rope in units.
    float HookedDistance = 0.0f;

    bool operator==(const WireAbilityData&) const = default;
};

} // namespace Vantrel::Engine::Item
