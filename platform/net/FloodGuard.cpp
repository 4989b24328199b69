/*
 * Decides for one connection whether a message is accepted, dropped or reason to disconnect. Admit
 * starts a new window when the old one is over, counts the message even if it is then refused, and
 * compares the counts with the caps; acting on the verdict is left to the caller.
 */
#include "platform/net/FloodGuard.h"

namespace Vantrel::Platform::Net
{

// A call or byte cap of 0 means no limit, but an input cap of 0 becomes 16 packets per tick: 960
// at 60 ticks.
FloodGuard::FloodGuard(const FloodLimits& limits, int tickRate)
    : _callCap(limits.CallsPerSecond),
      _inputCap(limits.InputPacketsPerSecond != 0
                    ? limits.InputPacketsPerSecond
                    : static_cast<std::size_t>(16 * (tickRate > 0 ? tickRate : 60))),
      _byteCap(limits.BytesPerSecond), _factor(limits.DisconnectFactor > 1 ? limits.DisconnectFactor : 2)
{
}

void FloodGuard::StartWindowIfDue(double now)
{
    if (_windowStart < 0.0 || now - _windowStart >= 1.0)
    {
        _windowStart = now;
        _counts = {};
        _callsByKey.clear();
        _bytes = 0;
        _droppedInWindow = 0;
        _dropLogged = false;
    }
}

FloodGuard::Verdict FloodGuard::Admit(Kind kind, std::size_t bytes, double now, std::uint32_t callKey)
{
    StartWindowIfDue(now);
    _bytes += bytes;
    // `count` is held against the cap, `total` against the disconnect line.
    std::size_t count = 0;
    std::size_t total = 0;
    std::size_t cap = 0;
    const char* name = "";
    if (kind != Kind::Other)
    {
        total = ++_counts[static_cast<std::size_t>(kind)];
        cap = kind == Kind::Call ? _callCap : _inputCap;
        name = kind == Kind::Call ? "calls" : "input packets";
        count = total;
        // Past the disconnect line new call keys are no longer recorded, which bounds the map.
        const bool farPastAlready = cap != 0 && total > cap * _factor;
        if (kind == Kind::Call && !farPastAlready)
        {
            count = ++_callsByKey[callKey];
        }
    }
    const bool overCount = cap != 0 && count > cap;
    // With a call cap of 10 and a factor of 4, the eleventh call of one kind is dropped, while the
    // 41st call of any mix disconnects.
    const bool farPastCount = cap != 0 && total > cap * _factor;
    const bool overBytes = _byteCap != 0 && _bytes > _byteCap;
    if (!overCount && !farPastCount && !overBytes)
    {
        return Verdict::Accept;
    }
    _lastLimit = overCount || farPastCount ? name : "bytes";
    ++_droppedInWindow;
    ++_droppedTotal;
    const bool farPast = farPastCount || (overBytes && _bytes > _byteCap * _factor);
    return farPast ? Verdict::Disconnect : Verdict::Drop;
}

bool FloodGuard::TakeFirstDropOfWindow()
{
    if (_dropLogged)
    {
        return false;
    }
    _dropLogged = true;
    return true;
}

} // namespace Vantrel::Platform::Net
