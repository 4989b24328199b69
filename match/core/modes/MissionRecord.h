#pragma once

#include "data/tables/MissionMeasureType.h"
#include "data/tables/MissionPropertyType.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vantrel::Engine
{

// One measurement towards a player's missions: what was measured, how much, and under which conditions.
struct MissionRecord
{
    Data::MissionMeasureType MeasureType{};
    float MeasureValue = 0.0f;
    std::vector<std::pair<Data::MissionPropertyType, std::int32_t>> Properties;
};

} // namespace Vantrel::Engine
