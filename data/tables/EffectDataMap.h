#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/EffectData.h"

namespace Vantrel::Engine::Data
{

// Column map of EffectData: binds every field to its spreadsheet column.
class EffectDataMap : public BaseDataMap<EffectData>
{
public:
    EffectDataMap();
};

} // namespace Vantrel::Engine::Data
