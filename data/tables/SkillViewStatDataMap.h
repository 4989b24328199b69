#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/SkillViewStatData.h"

namespace Vantrel::Engine::Data
{

// Column map of SkillViewStatData: binds every field to its spreadsheet column.
class SkillViewStatDataMap : public BaseDataMap<SkillViewStatData>
{
public:
    SkillViewStatDataMap();
};

} // namespace Vantrel::Engine::Data
