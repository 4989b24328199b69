#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/HeroData.h"

namespace Vantrel::Engine::Data
{

// Column map of HeroData: binds every field to its spreadsheet column.
class HeroDataMap : public BaseDataMap<HeroData>
{
public:
    HeroDataMap();
};

} // namespace Vantrel::Engine::Data
