#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/SoundData.h"

namespace Vantrel::Engine::Data
{

// Column map of SoundData: binds every field to its spreadsheet column.
class SoundDataMap : public BaseDataMap<SoundData>
{
public:
    SoundDataMap();
};

} // namespace Vantrel::Engine::Data
