/*
 * Gives metric records their fallback behaviour. A derived record supplies its name, unit and JSON
 * through virtual calls, and the base turns them into text and passes that to the manager.
 */
#include "framework/metrics/IVTMetricsLoggable.h"

#include "framework/metrics/VTMetricsManager.h"
#include "platform/engine/Debug.h"

#include <exception>

namespace Vantrel::Core
{

void IVTMetricsLoggable::LogMetrics(PlayerRef, const VTMetricDimensions&) {}

void IVTMetricsLoggable::LogMetrics(PlayerRef, const Platform::Vector2&, const VTMetricDimensions&) {}

void IVTMetricsLoggable::LogMetrics(PlayerRef, const std::vector<int>&, const VTMetricDimensions&) {}

// The number itself is dropped; a record that needs it in the output overrides this shape, as
// MetricGameWin does.
void IVTMetricsLoggable::LogMetrics(PlayerRef player, float, const VTMetricDimensions& dimensions)
{
    LogMetrics(player, SerializedText(), dimensions);
}

void IVTMetricsLoggable::LogMetrics(PlayerRef player, const std::string& value,
                                    const VTMetricDimensions& dimensions)
{
    VTMetricsManager::Instance().WriteMetrics(player, MetricName(), value, Unit(), dimensions);
}

std::string IVTMetricsLoggable::SerializedText() const
{
    try
    {
        return ToJson().dump();
    }
    catch (const std::exception& error)
    {
        // dump throws on text that is not valid UTF-8, for example; the record is then still
        // reported, in its plain form.
        Platform::Debug::Log(std::string("Failed to serialize metric ") + MetricName() + ": " + error.what());
        return ToString();
    }
}

} // namespace Vantrel::Core
