#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/StadiumData.h"

namespace Vantrel::Engine::Data
{

// Column map of StadiumData: binds every field to its spreadsheet column.
class StadiumDataMap : public BaseDataMap<StadiumData>
{
public:
    StadiumDataMap();
};

} // namespace Vantrel::Engine::Data
