#pragma once

#include "framework/metrics/IVTMetricsLoggable.h"

namespace Vantrel::Core
{

// A game won: the reported value as text.
class MetricGameWin : public IVTMetricsLoggable
{
public:
    std::string MetricName() const override { return "game_win"; }
    VTMetricUnit Unit() const override { return VTMetricUnit::Count; }
    using IVTMetricsLoggable::LogMetrics;
    void LogMetrics(PlayerRef player, float value, const VTMetricDimensions& dimensions) override;
};

} // namespace Vantrel::Core
