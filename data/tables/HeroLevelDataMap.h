#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/HeroLevelData.h"

namespace Vantrel::Engine::Data
{

// Column map of HeroLevelData: binds every field to its spreadsheet column.
class HeroLevelDataMap : public BaseDataMap<HeroLevelData>
{
public:
    HeroLevelDataMap();
};

} // namespace Vantrel::Engine::Data
