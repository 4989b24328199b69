#pragma once

#include "data/tables/AdvertisementData.h"
#include "data/tables/BaseDataMap.h"

namespace Vantrel::Engine::Data
{

// Column map of AdvertisementData: binds every field to its spreadsheet column.
class AdvertisementDataMap : public BaseDataMap<AdvertisementData>
{
public:
    AdvertisementDataMap();
};

} // namespace Vantrel::Engine::Data
