#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/RoomSetOptionData.h"

namespace Vantrel::Engine::Data
{

// Column map of RoomSetOptionData: binds every field to its spreadsheet column.
class RoomSetOptionDataMap : public BaseDataMap<RoomSetOptionData>
{
public:
    RoomSetOptionDataMap();
};

} // namespace Vantrel::Engine::Data
