#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/MapData.h"

namespace Vantrel::Engine::Data
{

// Column map of MapData: binds every field to its spreadsheet column.
class MapDataMap : public BaseDataMap<MapData>
{
public:
    MapDataMap();
};

} // namespace Vantrel::Engine::Data
