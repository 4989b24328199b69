#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/MissionData.h"

namespace Vantrel::Engine::Data
{

// Column map of MissionData: binds every field to its spreadsheet column.
class MissionDataMap : public BaseDataMap<MissionData>
{
public:
    MissionDataMap();
};

} // namespace Vantrel::Engine::Data
