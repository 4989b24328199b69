#pragma once

#include "data/tables/AccountLevelData.h"
#include "data/tables/BaseDataMap.h"

namespace Vantrel::Engine::Data
{

// Column map of AccountLevelData: binds every field to its spreadsheet column.
class AccountLevelDataMap : public BaseDataMap<AccountLevelData>
{
public:
    AccountLevelDataMap();
};

} // namespace Vantrel::Engine::Data
