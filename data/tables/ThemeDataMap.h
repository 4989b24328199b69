#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/ThemeData.h"

namespace Vantrel::Engine::Data
{

// Column map of ThemeData: binds every field to its spreadsheet column.
class ThemeDataMap : public BaseDataMap<ThemeData>
{
public:
    ThemeDataMap();
};

} // namespace Vantrel::Engine::Data
