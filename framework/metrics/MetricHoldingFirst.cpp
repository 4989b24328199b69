/*
 * Reports the stopwatch kept under its own metric name; a second report without a restart repeats
 * the same total.
 */
#include "framework/metrics/MetricHoldingFirst.h"

#include "framework/metrics/VTMetricsManager.h"

namespace Vantrel::Core
{

void MetricHoldingFirst::LogMetrics(PlayerRef player, const VTMetricDimensions& dimensions)
{
    const int seconds = VTMetricsManager::Instance().GetMetricDuration(MetricName());
    IVTMetricsLoggable::LogMetrics(player, std::to_string(seconds), dimensions);
}

} // namespace Vantrel::Core
