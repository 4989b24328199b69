#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/RoomUpgradeData.h"

namespace Vantrel::Engine::Data
{

// Column map of RoomUpgradeData: binds every field to its spreadsheet column.
class RoomUpgradeDataMap : public BaseDataMap<RoomUpgradeData>
{
public:
    RoomUpgradeDataMap();
};

} // namespace Vantrel::Engine::Data
