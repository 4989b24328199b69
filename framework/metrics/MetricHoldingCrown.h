#pragma once

#include "framework/metrics/IVTMetricsLoggable.h"

namespace Vantrel::Core
{

// How long the player held the crown: the whole seconds of the "holding_crown" stopwatch, which this report
// stops.
class MetricHoldingCrown : public IVTMetricsLoggable
{
public:
    std::string MetricName() const override { return "holding_crown"; }
    VTMetricUnit Unit() const override { return VTMetricUnit::Seconds; }
    using IVTMetricsLoggable::LogMetrics;
    void LogMetrics(PlayerRef player, const VTMetricDimensions& dimensions) override;
};

} // namespace Vantrel::Core
