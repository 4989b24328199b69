#pragma once

#include "platform/engine/math/RandomState.h"
#include "platform/engine/math/Vector2.h"

#include <cstdint>

namespace Vantrel::Platform
{

class Engine;

// The seedable pseudo-random source of every gameplay draw. The generator is xoshiro128** seeded through
// SplitMix64, and every mapping to floats and integers is our own integer arithmetic, so one seed gives the
// same draws on every compiler and platform. Each engine holds one (Of); tests and tools may make their own.
//
// A new source (and an engine's, until InitState is called) starts from seed 0, never from the clock: a
// match seeds it explicitly, so that every peer and every re-run draws alike.
class Random
{
public:
    explicit Random(std::int32_t seed = 0) { InitState(seed); }

    // The engine's own source, made on first use.
    static Random& Of(Engine& engine);

    // Restarts the sequence of `seed`.
    void InitState(std::int32_t seed);

    // The state to hand back to SetState (a re-simulated tick restores the draws it had).
    RandomState State() const { return _state; }
    // Continues from a saved state. The all-zero state (which the generator cannot leave) is refused with
    // std::invalid_argument and the current state is kept.
    void SetState(const RandomState& state);

    // A float in [0, 1], both ends included.
    float Value();
    // A float in [min, max], both ends included; the bounds may come in either order.
    float Range(float min, float max);
    // An integer in [min, max): max is excluded. When max is below min the result lies in (max, min];
    // when they are equal it is min.
    int Range(int min, int max);
    // A point inside or on the circle of radius 1 around the origin, uniformly spread.
    Vector2 InsideUnitCircle();

    // The next raw 32-bit output of the generator.
    std::uint32_t NextUInt();

private:
    // An integer in [0, bound) without modulo bias; bound > 0.
    std::uint32_t Below(std::uint32_t bound);

    RandomState _state;
};

} // namespace Vantrel::Platform
