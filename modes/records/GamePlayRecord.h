#pragma once

#include "data/tables/MissionMeasureType.h"
#include "data/tables/MissionType.h"

#include <map>

namespace Vantrel::Engine::PlayRecords
{

// The start values of one player's measurements under way, by mission type and measure.
class GamePlayRecord
{
public:
    std::map<Data::MissionType, std::map<Data::MissionMeasureType, float>> Starts;
};

} // namespace Vantrel::Engine::PlayRecords
