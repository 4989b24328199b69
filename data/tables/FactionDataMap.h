#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/FactionData.h"

namespace Vantrel::Engine::Data
{

// Column map of FactionData: binds every field to its spreadsheet column.
class FactionDataMap : public BaseDataMap<FactionData>
{
public:
    FactionDataMap();
};

} // namespace Vantrel::Engine::Data
