/*
 * Joins dimensions in the order given, with keys and values copied unescaped: map_key=a and
 * player_count=8 become "map_key=a|player_count=8".
 */
#include "framework/metrics/VTMetricDimension.h"

namespace Vantrel::Core
{

std::string VTMetricDimension::BuildDimensionString(const std::vector<VTMetricDimension>& dimensions)
{
    std::string text;
    for (std::size_t i = 0; i < dimensions.size(); ++i)
    {
        if (i > 0)
        {
            text += '|';
        }
        text += dimensions[i].Key;
        text += '=';
        text += dimensions[i].Value;
    }
    return text;
}

} // namespace Vantrel::Core
