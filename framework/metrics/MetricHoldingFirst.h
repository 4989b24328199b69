#pragma once

#include "framework/metrics/IVTMetricsLoggable.h"

namespace Vantrel::Core
{

// How long the player held the first place: the whole seconds of the "holding_first" stopwatch, which this
// report stops.
class MetricHoldingFirst : public IVTMetricsLoggable
{
public:
    std::string MetricName() const override { return "holding_first"; }
    VTMetricUnit Unit() const override { return VTMetricUnit::Seconds; }
    using IVTMetricsLoggable::LogMetrics;
    void LogMetrics(PlayerRef player, const VTMetricDimensions& dimensions) override;
};

} // namespace Vantrel::Core
