#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/OtherTaskData.h"

namespace Vantrel::Engine::Data
{

// Column map of OtherTaskData: binds every field to its spreadsheet column.
class OtherTaskDataMap : public BaseDataMap<OtherTaskData>
{
public:
    OtherTaskDataMap();
};

} // namespace Vantrel::Engine::Data
