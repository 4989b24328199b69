#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/SkillDestructionData.h"

namespace Vantrel::Engine::Data
{

// Column map of SkillDestructionData: binds every field to its spreadsheet column.
class SkillDestructionDataMap : public BaseDataMap<SkillDestructionData>
{
public:
    SkillDestructionDataMap();
};

} // namespace Vantrel::Engine::Data
