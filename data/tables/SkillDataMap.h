#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/SkillData.h"

namespace Vantrel::Engine::Data
{

// Column map of SkillData: binds every field to its spreadsheet column.
class SkillDataMap : public BaseDataMap<SkillData>
{
public:
    SkillDataMap();
};

} // namespace Vantrel::Engine::Data
