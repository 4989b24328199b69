/*
 * Asks the manager for the stopwatch kept under this metric's name; without one, the report still
 * goes out as "0".
 */
#include "framework/metrics/MetricHoldingCrown.h"

#include "framework/metrics/VTMetricsManager.h"

namespace Vantrel::Core
{

void MetricHoldingCrown::LogMetrics(PlayerRef player, const VTMetricDimensions& dimensions)
{
    const int seconds = VTMetricsManager::Instance().GetMetricDuration(MetricName());
    IVTMetricsLoggable::LogMetrics(player, std::to_string(seconds), dimensions);
}

} // namespace Vantrel::Core
