#pragma once

#include "data/localization/LocalizationData.h"
#include "data/tables/BaseDataMap.h"

namespace Vantrel::Engine::Data
{

// Column map of LocalizationData: binds every field to its spreadsheet column.
class LocalizationDataMap : public BaseDataMap<LocalizationData>
{
public:
    LocalizationDataMap();
};

} // namespace Vantrel::Engine::Data
