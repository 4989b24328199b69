#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/TileInfoData.h"

namespace Vantrel::Engine::Data
{

// Column map of TileInfoData: binds every field to its spreadsheet column.
class TileInfoDataMap : public BaseDataMap<TileInfoData>
{
public:
    TileInfoDataMap();
};

} // namespace Vantrel::Engine::Data
