#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/ClaimableLootBoxTaskData.h"

namespace Vantrel::Engine::Data
{

// Column map of ClaimableLootBoxTaskData: binds every field to its spreadsheet column.
class ClaimableLootBoxTaskDataMap : public BaseDataMap<ClaimableLootBoxTaskData>
{
public:
    ClaimableLootBoxTaskDataMap();
};

} // namespace Vantrel::Engine::Data
