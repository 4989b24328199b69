#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/InteractionInfoData.h"

namespace Vantrel::Engine::Data
{

// Column map of InteractionInfoData: binds every field to its spreadsheet column.
class InteractionInfoDataMap : public BaseDataMap<InteractionInfoData>
{
public:
    InteractionInfoDataMap();
};

} // namespace Vantrel::Engine::Data
