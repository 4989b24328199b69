#pragma once

#include "framework/metrics/IVTMetricsLoggable.h"

namespace Vantrel::Core
{

// Where a player died and how long after the round's start, reported as the record's JSON ("_deadLocationX",
// "_deadLocationY", "_aliveTime").
class MetricDeadLocation : public IVTMetricsLoggable
{
public:
    std::string MetricName() const override { return "dead_location"; }
    using IVTMetricsLoggable::LogMetrics;
    void LogMetrics(PlayerRef player, const Platform::Vector2& location,
                    const VTMetricDimensions& dimensions) override;
    nlohmann::json ToJson() const override;

    float DeadLocationX() const { return _deadLocationX; }
    float DeadLocationY() const { return _deadLocationY; }
    // Whole seconds from the round's start to the death.
    int AliveTime() const { return _aliveTime; }

private:
    float _deadLocationX = 0.0f;
    float _deadLocationY = 0.0f;
    int _aliveTime = 0;
};

} // namespace Vantrel::Core
