#pragma once

#include "framework/metrics/IVTMetricsLoggable.h"

namespace Vantrel::Core
{

// An item hit: the reported value as text.
class MetricItemHit : public IVTMetricsLoggable
{
public:
    std::string MetricName() const override { return "item_hit"; }
    VTMetricUnit Unit() const override { return VTMetricUnit::Count; }
    using IVTMetricsLoggable::LogMetrics;
    void LogMetrics(PlayerRef player, float value, const VTMetricDimensions& dimensions) override;
};

} // namespace Vantrel::Core
