#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/SponsorshipData.h"

namespace Vantrel::Engine::Data
{

// Column map of SponsorshipData: binds every field to its spreadsheet column.
class SponsorshipDataMap : public BaseDataMap<SponsorshipData>
{
public:
    SponsorshipDataMap();
};

} // namespace Vantrel::Engine::Data
