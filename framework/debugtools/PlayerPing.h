#pragma once

namespace Vantrel::Tools
{

// One active player as the frame-timing overlay lists it.
struct PlayerPing
{
    // The player reference's index.
    int PlayerIndex = 0;
    // Round-trip time in milliseconds.
    double Rtt = 0.0;
};

} // namespace Vantrel::Tools
