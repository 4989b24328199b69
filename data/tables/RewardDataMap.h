#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/RewardData.h"

namespace Vantrel::Engine::Data
{

// Column map of RewardData: binds every field to its spreadsheet column.
class RewardDataMap : public BaseDataMap<RewardData>
{
public:
    RewardDataMap();
};

} // namespace Vantrel::Engine::Data
