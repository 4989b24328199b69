#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/EffectUIData.h"

namespace Vantrel::Engine::Data
{

// Column map of EffectUIData: binds every field to its spreadsheet column.
class EffectUIDataMap : public BaseDataMap<EffectUIData>
{
public:
    EffectUIDataMap();
};

} // namespace Vantrel::Engine::Data
