#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/RankBasedConstData.h"

namespace Vantrel::Engine::Data
{

// Column map of RankBasedConstData: binds every field to its spreadsheet column.
class RankBasedConstDataMap : public BaseDataMap<RankBasedConstData>
{
public:
    RankBasedConstDataMap();
};

} // namespace Vantrel::Engine::Data
