/*
 * Estimates the server's current tick and derives from it the input ticks to send. Local time
 * moves the estimate forward, snapshots pull it towards the measured tick, and slack reports shift
 * the margin added in Target. Until a snapshot or Resynchronise sets the estimate, no input is due
 * and slack reports are ignored.
 */
#include "platform/net/ClientTimeline.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Platform::Net
{
namespace
{

constexpr double kResyncTicks = 30.0;
constexpr double kSafetyTicks = 2.0;
// Inputs should arrive this many ticks before they are needed: one lost packet then costs nothing.
constexpr int kWantedSlackTicks = 2;
constexpr double kLateStep = 0.25;
constexpr double kEarlyGain = 0.01;
constexpr double kMinCorrection = -1.0;
constexpr double kMaxCorrection = 10.0;

} // namespace

void ClientTimeline::Advance(double seconds)
{
    if (_synchronised)
    {
        _estimate += seconds * _tickRate;
    }
}

void ClientTimeline::OnSnapshot(Tick serverTick, double roundTripSeconds)
{
    // When the snapshot arrives the server has moved on by about half a round trip.
    const double measured = static_cast<double>(serverTick.Raw) + roundTripSeconds * 0.5 * _tickRate;
    const double error = measured - _estimate;
    // The first measurement and gaps above 30 ticks are taken over whole and kept out of the
    // jitter, which would otherwise inflate the margin.
    if (!_synchronised || std::abs(error) > kResyncTicks)
    {
        _estimate = measured;
        _synchronised = true;
        return;
    }
    _jitterTicks = _jitterTicks * 0.95 + std::abs(error) * 0.05;
    // Smaller errors are smoothed: one of 4 ticks moves the estimate by 0.2.
    _estimate += error * 0.05;
}

void ClientTimeline::OnInputSlack(int slackTicks)
{
    if (!_synchronised)
    {
        return;
    }
    if (slackTicks < kWantedSlackTicks)
    {
        // Reports keep coming for a round trip before a change shows, hence the small step.
        _slackCorrection = std::min(kMaxCorrection, _slackCorrection + kLateStep);
        return;
    }
    // A slack of 12 is 10 above the wanted 2 and lowers the correction by 0.1; a slack of exactly
    // 2 leaves it alone.
    _slackCorrection = std::max(
        kMinCorrection, _slackCorrection - kEarlyGain * static_cast<double>(slackTicks - kWantedSlackTicks));
}

double ClientTimeline::Target(double roundTripSeconds) const
{
    // With an estimate of 100, a 0.1 s round trip at 60 ticks per second, jitter 0.5 and no
    // correction, this gives 100 + 3 + 2 + 1 = 106.
    return _estimate + roundTripSeconds * 0.5 * _tickRate + kSafetyTicks + 2.0 * _jitterTicks +
           _slackCorrection;
}

void ClientTimeline::DueInputTicks(double roundTripSeconds, std::vector<Tick>& out, int maxTicks)
{
    if (!_synchronised)
    {
        return;
    }
    const auto target = static_cast<std::int32_t>(std::floor(Target(roundTripSeconds)));
    if (target - _lastInput.Raw > 3 * maxTicks)
    {
        // With maxTicks at 8, being more than 24 ticks behind leaves just the target tick due.
        _lastInput = Tick(target - 1);
    }
    for (int i = 0; i < maxTicks && _lastInput.Raw < target; ++i)
    {
        _lastInput = Tick(_lastInput.Raw + 1);
        out.push_back(_lastInput);
    }
}

void ClientTimeline::Resynchronise(Tick serverTick, double ageSeconds, double roundTripSeconds)
{
    _estimate = static_cast<double>(serverTick.Raw) + (ageSeconds + roundTripSeconds * 0.5) * _tickRate;
    _synchronised = true;
}

void ClientTimeline::SkipAhead(double roundTripSeconds, double maxSeconds)
{
    if (!_synchronised)
    {
        return;
    }
    // One below the target, so that the target tick itself still gets an input.
    const auto target = static_cast<std::int32_t>(std::floor(Target(roundTripSeconds))) - 1;
    const auto limit =
        _lastInput.Raw + static_cast<std::int32_t>(std::ceil(std::max(0.0, maxSeconds) * _tickRate));
    // The outer max keeps the last input from moving back, which would make a tick due twice.
    _lastInput = Tick(std::max(_lastInput.Raw, std::min(target, limit)));
}

} // namespace Vantrel::Platform::Net
