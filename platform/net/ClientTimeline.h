#pragma once

#include "platform/net/Tick.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Platform::Net
{

// A client's idea of the server's tick, from the snapshots it receives, and of the ticks whose inputs it must
// send (and, on a predicting client, run) now so that they reach the server shortly before the server
// simulates them: half a round trip plus a safety margin that grows with the jitter seen on the snapshots'
// arrival, corrected by the server's word on how early the inputs really arrive (OnInputSlack): at once
// upwards when inputs came late, slowly downwards while they come earlier than needed.
class ClientTimeline
{
public:
    explicit ClientTimeline(int tickRate) : _tickRate(tickRate) {}

    void Advance(double seconds);
    void OnSnapshot(Tick serverTick, double roundTripSeconds);
    // The server reports that the newest input it had was `slackTicks` ahead of the tick it needed (negative:
    // the input was missing).
    void OnInputSlack(int slackTicks);
    // The margin's correction from the server's reports, in ticks.
    double SlackCorrection() const { return _slackCorrection; }
    bool IsSynchronised() const { return _synchronised; }
    double EstimatedServerTick() const { return _estimate; }
    // Appends the ticks whose input is due, in ascending order, at most maxTicks of them; a tick is never
    // due twice. Far behind, it skips ahead instead of catching up tick by tick.
    void DueInputTicks(double roundTripSeconds, std::vector<Tick>& out, int maxTicks = 8);
    // The newest snapshot is of serverTick and arrived `age` seconds ago: the estimate follows it at once.
    void Resynchronise(Tick serverTick, double ageSeconds, double roundTripSeconds);
    // Time has jumped (the application was paused): inputs of ticks up to the target that were not sent yet,
    // at most maxSeconds of them, are skipped.
    void SkipAhead(double roundTripSeconds, double maxSeconds);
    Tick LastInputTick() const { return _lastInput; }

private:
    double Target(double roundTripSeconds) const;

    double _tickRate;
    double _estimate = 0.0;
    double _jitterTicks = 0.0;
    double _slackCorrection = 0.0;
    bool _synchronised = false;
    Tick _lastInput;
};

} // namespace Vantrel::Platform::Net
