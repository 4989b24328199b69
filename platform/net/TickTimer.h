#pragma once

#include "platform/net/Tick.h"
#include "platform/net/WordCodec.h"

#include <cstdint>
#include <optional>

namespace Vantrel::Platform::Net
{

class NetworkRunner;

// A timer counted in simulation ticks, as networked state holds it: the tick at which it expires (one word;
// 0 = not set). It expires once the runner's tick reaches that tick.
class TickTimer
{
public:
    constexpr TickTimer() = default;

    // The unset timer.
    static constexpr TickTimer None() { return TickTimer(); }
    // Expires ceil(seconds / tick duration) ticks after the runner's current tick (at once for 0 seconds, a
    // negative or a NaN count). A wait past the last tick a timer holds (an infinite one among them) expires
    // at that last tick.
    static TickTimer CreateFromSeconds(const NetworkRunner& runner, float seconds);
    static TickTimer CreateFromTicks(const NetworkRunner& runner, int ticks);
    static constexpr TickTimer FromTargetTick(Tick target) { return TickTimer(target); }

    // Set (a target tick exists), whether or not it has expired.
    constexpr bool IsRunning() const { return _target.Raw > 0; }
    bool Expired(const NetworkRunner& runner) const;
    bool ExpiredOrNotRunning(const NetworkRunner& runner) const { return !IsRunning() || Expired(runner); }
    // Ticks left (0 once expired); empty when not set.
    std::optional<int> RemainingTicks(const NetworkRunner& runner) const;
    // Seconds left (0 once expired); empty when not set.
    std::optional<float> RemainingTime(const NetworkRunner& runner) const;
    constexpr Tick TargetTick() const { return _target; }

    constexpr bool operator==(const TickTimer& other) const { return _target.Raw == other._target.Raw; }

private:
    constexpr explicit TickTimer(Tick target) : _target(target) {}

    Tick _target;
};

template <> struct WordCodec<TickTimer>
{
    static constexpr std::size_t kWords = 1;
    static void Write(const TickTimer& value, std::uint32_t* words)
    {
        words[0] = static_cast<std::uint32_t>(value.TargetTick().Raw);
    }
    static TickTimer Read(const std::uint32_t* words)
    {
        return TickTimer::FromTargetTick(Tick(static_cast<std::int32_t>(words[0])));
    }
    static bool Validate(const std::uint32_t* words) { return static_cast<std::int32_t>(words[0]) >= 0; }
};

} // namespace Vantrel::Platform::Net
