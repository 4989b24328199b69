#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/BuffData.h"

namespace Vantrel::Engine::Data
{

// Column map of BuffData: binds every field to its spreadsheet column.
class BuffDataMap : public BaseDataMap<BuffData>
{
public:
    BuffDataMap();
};

} // namespace Vantrel::Engine::Data
