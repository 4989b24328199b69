#pragma once

#include "data/tables/AnimationData.h"
#include "data/tables/BaseDataMap.h"

namespace Vantrel::Engine::Data
{

// Column map of AnimationData: binds every field to its spreadsheet column.
class AnimationDataMap : public BaseDataMap<AnimationData>
{
public:
    AnimationDataMap();
};

} // namespace Vantrel::Engine::Data
