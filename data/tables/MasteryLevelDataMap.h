#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/MasteryLevelData.h"

namespace Vantrel::Engine::Data
{

// Column map of MasteryLevelData: binds every field to its spreadsheet column.
class MasteryLevelDataMap : public BaseDataMap<MasteryLevelData>
{
public:
    MasteryLevelDataMap();
};

} // namespace Vantrel::Engine::Data
