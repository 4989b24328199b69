#pragma once

#include "platform/net/FloodLimits.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace Vantrel::Platform::Net
{

// Counts what one connection sends in the current one-second window against its flood limits. The call cap
// holds for each kind of call on its own (a flood of one call does not crowd out the connection's other
// calls, such as its ready reports); the line past which the connection is dropped holds for all its calls
// together.
class FloodGuard
{
public:
    enum class Kind : std::uint8_t
    {
        Call,
        Input,
        Other, // counted in bytes only
    };
    enum class Verdict : std::uint8_t
    {
        Accept,
        Drop,       // over a cap: the message is dropped
        Disconnect, // far past a cap: the connection is dropped
    };

    FloodGuard() = default;
    FloodGuard(const FloodLimits& limits, int tickRate);

    // A message of `kind` and `bytes` arriving at `now` (seconds); `callKey` tells a call's kind from the
    // others (its behaviour and procedure).
    Verdict Admit(Kind kind, std::size_t bytes, double now, std::uint32_t callKey = 0);
    // True once per window for the first message dropped in it (so that a flood logs one line a second).
    bool TakeFirstDropOfWindow();
    // What was dropped in the current window, and ever.
    std::uint64_t DroppedInWindow() const { return _droppedInWindow; }
    std::uint64_t DroppedTotal() const { return _droppedTotal; }
    // The cap that the last refused message went past ("calls", "input packets", "bytes").
    const char* LastLimitName() const { return _lastLimit; }

private:
    void StartWindowIfDue(double now);

    std::size_t _callCap = 0;
    std::size_t _inputCap = 0;
    std::size_t _byteCap = 0;
    std::size_t _factor = 4;
    double _windowStart = -1.0;
    // Everything that arrived in the window (accepted or not), by kind, and the bytes.
    std::array<std::size_t, 2> _counts{};
    std::size_t _bytes = 0;
    // The calls of the window by kind of call (at most the disconnect line's worth of entries).
    std::unordered_map<std::uint32_t, std::size_t> _callsByKey;
    std::uint64_t _droppedInWindow = 0;
    std::uint64_t _droppedTotal = 0;
    bool _dropLogged = false;
    const char* _lastLimit = "";
};

} // namespace Vantrel::Platform::Net
