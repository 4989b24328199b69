#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/HeroParryData.h"

namespace Vantrel::Engine::Data
{

// Column map of HeroParryData: binds every field to its spreadsheet column.
class HeroParryDataMap : public BaseDataMap<HeroParryData>
{
public:
    HeroParryDataMap();
};

} // namespace Vantrel::Engine::Data
