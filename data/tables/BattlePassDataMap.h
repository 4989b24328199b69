#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/BattlePassData.h"

namespace Vantrel::Engine::Data
{

// Column map of BattlePassData: binds every field to its spreadsheet column.
class BattlePassDataMap : public BaseDataMap<BattlePassData>
{
public:
    BattlePassDataMap();
};

} // namespace Vantrel::Engine::Data
