#pragma once

#include "framework/metrics/VTMetricDimension.h"
#include "framework/metrics/VTMetricUnit.h"
#include "platform/engine/math/Vector2.h"
#include "platform/net/PlayerRef.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Vantrel::Core
{

// A metric record type: its name and the shapes in which gameplay reports it, each with the player first and
// the dimensions last. The first three shapes do nothing unless a record type replaces them; the float shape
// reports the record's JSON through the text shape, which hands the metric to the manager's final writer.
class IVTMetricsLoggable
{
public:
    using PlayerRef = Platform::Net::PlayerRef;

    virtual ~IVTMetricsLoggable() = default;

    virtual std::string MetricName() const = 0;
    // The unit the text shape reports with.
    virtual VTMetricUnit Unit() const { return VTMetricUnit::Obj; }

    virtual void LogMetrics(PlayerRef player, const VTMetricDimensions& dimensions);
    virtual void LogMetrics(PlayerRef player, const Platform::Vector2& location,
                            const VTMetricDimensions& dimensions);
    // The deck as its item ids (each deck item's ItemId).
    virtual void LogMetrics(PlayerRef player, const std::vector<int>& deckItemIds,
                            const VTMetricDimensions& dimensions);
    virtual void LogMetrics(PlayerRef player, float value, const VTMetricDimensions& dimensions);
    virtual void LogMetrics(PlayerRef player, const std::string& value, const VTMetricDimensions& dimensions);

    // The record by member name; an empty object for records without members.
    virtual nlohmann::json ToJson() const { return nlohmann::json::object(); }
    // Its plain text form (used when the JSON cannot be written).
    virtual std::string ToString() const { return MetricName(); }

protected:
    // The record's JSON text, or its plain text after logging why the JSON failed.
    std::string SerializedText() const;
};

} // namespace Vantrel::Core
