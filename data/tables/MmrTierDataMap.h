#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/MmrTierData.h"

namespace Vantrel::Engine::Data
{

// Column map of MmrTierData: binds every field to its spreadsheet column.
class MmrTierDataMap : public BaseDataMap<MmrTierData>
{
public:
    MmrTierDataMap();
};

} // namespace Vantrel::Engine::Data
