#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/SponsorshipRewardData.h"

namespace Vantrel::Engine::Data
{

// Column map of SponsorshipRewardData: binds every field to its spreadsheet column.
class SponsorshipRewardDataMap : public BaseDataMap<SponsorshipRewardData>
{
public:
    SponsorshipRewardDataMap();
};

} // namespace Vantrel::Engine::Data
