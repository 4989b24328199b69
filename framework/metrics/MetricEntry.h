#pragma once

#include "framework/metrics/VTMetricDimension.h"
#include "framework/metrics/VTMetricUnit.h"
#include "platform/net/PlayerRef.h"

#include <chrono>
#include <string>

namespace Vantrel::Core
{

// One metric as the dedicated server's writer keeps it until it is pushed.
struct MetricEntry
{
    Platform::Net::PlayerRef Player;
    std::string EventName;
    std::string EventValue;
    VTMetricUnit Unit = VTMetricUnit::Count;
    VTMetricDimensions Dimensions;
    std::chrono::system_clock::time_point Time;
};

} // namespace Vantrel::Core
