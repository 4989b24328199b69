/*
 * Turns one stream of 32-bit draws into floats, integers and points. NextUInt is the only step
 * that advances _state, and Value, Below, both Range overloads and InsideUnitCircle reach it
 * directly or through one another. The number and order of draws are therefore part of the result:
 * an extra or swapped call shifts each later value of a seeded run.
 */
#include "platform/engine/math/Random.h"

#include "platform/engine/Engine.h"

#include <memory>
#include <stdexcept>

namespace Vantrel::Platform
{

namespace
{

// k has to lie in 1 to 31, since k = 0 would shift right by 32, which is undefined for a 32-bit
// value. NextUInt passes 7 and 11.
std::uint32_t RotateLeft(std::uint32_t x, int k)
{
    return (x << k) | (x >> (32 - k));
}

// Advances x in place, so two calls in a row on the same variable give different outputs.
std::uint64_t SplitMix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// 2^24 - 1: Value() maps the top 24 bits of a draw onto [0, 1] with both ends reachable.
constexpr std::uint32_t kUnitSteps = (1u << 24) - 1u;

} // namespace

Random& Random::Of(Engine& engine)
{
    return engine.Services().GetOr<Random>([] { return std::make_unique<Random>(); });
}

void Random::InitState(std::int32_t seed)
{
    // Going through uint32_t stops sign extension: seed -1 starts from 4294967295, not from 64 set
    // bits.
    std::uint64_t x = static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed));
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    _state.words = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
                    static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    // NextUInt only xors, shifts and rotates the words, so four zero words would stay zero and
    // repeat one output forever.
    if (_state == RandomState{})
    {
        _state.words[0] = 1u;
    }
}

void Random::SetState(const RandomState& state)
{
    if (state == RandomState{})
    {
        throw std::invalid_argument("Random: the all-zero state is not a state of the generator");
    }
    _state = state;
}

std::uint32_t Random::NextUInt()
{
    auto& s = _state.words;
    // The result and t are both taken from s[1] before the xors below overwrite it. The order of
    // those xors matters too, as each reads words changed by the ones before.
    const std::uint32_t result = RotateLeft(s[1] * 5u, 7) * 9u;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

std::uint32_t Random::Below(std::uint32_t bound)
{
    // Lemire's multiply-and-shift with rejection of the biased low products.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * bound;
    auto low = static_cast<std::uint32_t>(product);
    // The threshold is below bound, so a low half of at least bound is accepted without paying for
    // the division.
    if (low < bound)
    {
        // This is 2^32 mod bound in 32-bit arithmetic. For bound 6 it is 4294967290 % 6 = 4, so
        // low halves 0 to 3 are redrawn.
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold)
        {
            product = static_cast<std::uint64_t>(NextUInt()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

float Random::Value()
{
    const std::uint32_t steps = NextUInt() >> 8;
    // Exact in single precision: both operands fit in 24 bits.
    return static_cast<float>(steps) / static_cast<float>(kUnitSteps);
}

float Random::Range(float min, float max)
{
    const float t = Value();
    // At t = 1 the sum min + (max - min) can round to a neighbour of max, so max is returned as
    // given.
    if (t >= 1.0f)
    {
        return max;
    }
    return min + (max - min) * t;
}

int Random::Range(int min, int max)
{
    // Returns without a draw, so equal bounds leave the sequence where it was and Below is not
    // handed a bound of 0.
    if (min == max)
    {
        return min;
    }
    if (min < max)
    {
        // Subtracting in 64 bits avoids int overflow: the widest range, -2147483648 to 2147483647,
        // has a span of 4294967295, which still fits in uint32_t.
        const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
    }
    // (max, min]: counted down from min.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(min) - max);
    return static_cast<int>(static_cast<std::int64_t>(min) - Below(span));
}

Vector2 Random::InsideUnitCircle()
{
    // Rejection from the square [-1, 1]^2 keeps to plain arithmetic (no sin/cos whose last bit may differ
    // between libraries). Each try succeeds with probability pi/4.
    for (;;)
    {
        // Each try uses two draws, x before y, so the number of draws consumed varies from call to
        // call.
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f)
        {
            return {x, y};
        }
    }
}

} // namespace Vantrel::Platform
