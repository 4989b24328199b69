#pragma once

#include <chrono>

namespace Vantrel::UI
{

// A stretch of constant room performance since a sponsorship was accepted: from StartTime on, until the next
// stretch starts, the sponsorship's progress grows at the rate Performance gives.
struct SponsorshipProgressData
{
    std::chrono::system_clock::time_point StartTime;
    float Performance = 0.0f;
};

} // namespace Vantrel::UI
