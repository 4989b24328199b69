#pragma once

#include "framework/metrics/IVTMetricsLoggable.h"

namespace Vantrel::Core
{

// A player's value: the reported value as text.
class MetricPlayer : public IVTMetricsLoggable
{
public:
    std::string MetricName() const override { return "player"; }
    VTMetricUnit Unit() const override { return VTMetricUnit::ID; }
    using IVTMetricsLoggable::LogMetrics;
    void LogMetrics(PlayerRef player, float value, const VTMetricDimensions& dimensions) override;
};

} // namespace Vantrel::Core
