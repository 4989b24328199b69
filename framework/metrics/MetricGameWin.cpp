/*
 * Turns the value into the shortest text that reads back as the same float, so 1.0f is reported as
 * "1".
 */
#include "framework/metrics/MetricGameWin.h"

#include <charconv>

namespace Vantrel::Core
{

void MetricGameWin::LogMetrics(PlayerRef player, float value, const VTMetricDimensions& dimensions)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    LogMetrics(player, std::string(buffer, result.ptr), dimensions);
}

} // namespace Vantrel::Core
