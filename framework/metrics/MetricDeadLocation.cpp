/*
 * Fills the record from the reported position and the round clock, then sends it as JSON text
 * through the base class. The manager reuses one record for all players, so each report overwrites
 * all three fields before serializing.
 */
#include "framework/metrics/MetricDeadLocation.h"

#include "framework/metrics/VTMetricsManager.h"

#include <chrono>

namespace Vantrel::Core
{

void MetricDeadLocation::LogMetrics(PlayerRef player, const Platform::Vector2& location,
                                    const VTMetricDimensions& dimensions)
{
    _deadLocationX = location.x;
    _deadLocationY = location.y;
    VTMetricsManager& manager = VTMetricsManager::Instance();
    // Cleared first so that a report without a known round start gives 0, not the time left from
    // the previous death.
    _aliveTime = 0;
    if (const auto roundStart = manager.RoundStartTime())
    {
        // The whole time alive (a runner that lasted 75 s reports 75, not the 15 of its seconds component).
        _aliveTime = static_cast<int>(
            std::chrono::duration_cast<std::chrono::seconds>(manager.UtcNow() - *roundStart).count());
    }
    IVTMetricsLoggable::LogMetrics(player, SerializedText(), dimensions);
}

nlohmann::json MetricDeadLocation::ToJson() const
{
    return nlohmann::json{
        {"_deadLocationX", _deadLocationX}, {"_deadLocationY", _deadLocationY}, {"_aliveTime", _aliveTime}};
}

} // namespace Vantrel::Core
