#pragma once

namespace Vantrel::Platform::Net
{

// How the in-memory loopback treats each datagram, in each direction: a fixed delay plus a jitter drawn
// uniformly from [-JitterSeconds, +JitterSeconds] (never below zero), and a chance of losing it. Reliable
// data goes through the same lossy link and is sent again until acknowledged.
struct LinkConditions
{
    double DelaySeconds = 0.0;
    double JitterSeconds = 0.0;
    double LossRate = 0.0; // 0 to 1
};

} // namespace Vantrel::Platform::Net
