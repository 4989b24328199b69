#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/BasicUserData.h"

namespace Vantrel::Engine::Data
{

// Column map of BasicUserData: binds every field to its spreadsheet column.
class BasicUserDataMap : public BaseDataMap<BasicUserData>
{
public:
    BasicUserDataMap();
};

} // namespace Vantrel::Engine::Data
