/*
 * Replaces the deck kept from the previous report with the new item ids and sends it as JSON, such
 * as {"EquippedDeck":[3,7]}.
 */
#include "framework/metrics/MetricEquippedDeck.h"

namespace Vantrel::Core
{

void MetricEquippedDeck::LogMetrics(PlayerRef player, const std::vector<int>& deckItemIds,
                                    const VTMetricDimensions& dimensions)
{
    EquippedDeck = deckItemIds;
    IVTMetricsLoggable::LogMetrics(player, SerializedText(), dimensions);
}

nlohmann::json MetricEquippedDeck::ToJson() const
{
    return nlohmann::json{{"EquippedDeck", EquippedDeck}};
}

} // namespace Vantrel::Core
