#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/ContentDetailData.h"

namespace Vantrel::Engine::Data
{

// Column map of ContentDetailData: binds every field to its spreadsheet column.
class ContentDetailDataMap : public BaseDataMap<ContentDetailData>
{
public:
    ContentDetailDataMap();
};

} // namespace Vantrel::Engine::Data
