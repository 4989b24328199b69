#pragma once

#include "framework/metrics/IVTMetricsLoggable.h"

namespace Vantrel::Core
{

// The item ids of a player's equipped deck, reported as the record's JSON ("EquippedDeck").
class MetricEquippedDeck : public IVTMetricsLoggable
{
public:
    std::vector<int> EquippedDeck;

    std::string MetricName() const override { return "equipped_deck"; }
    using IVTMetricsLoggable::LogMetrics;
    void LogMetrics(PlayerRef player, const std::vector<int>& deckItemIds,
                    const VTMetricDimensions& dimensions) override;
    nlohmann::json ToJson() const override;
};

} // namespace Vantrel::Core
