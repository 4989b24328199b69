#pragma once

#include <string>
#include <vector>

namespace Vantrel::Core
{

// One dimension of a metric: a key and a value.
struct VTMetricDimension
{
    static constexpr const char* MAP_KEY_DIMENSION_NAME = "map_key";
    static constexpr const char* ROUND_PLAYER_COUNT = "player_count";

    std::string Key;
    std::string Value;

    static VTMetricDimension New(std::string key, std::string value)
    {
        return VTMetricDimension{std::move(key), std::move(value)};
    }

    // "key=value" for each dimension, joined by "|"; empty for no dimensions.
    static std::string BuildDimensionString(const std::vector<VTMetricDimension>& dimensions);
};

using VTMetricDimensions = std::vector<VTMetricDimension>;

} // namespace Vantrel::Core
