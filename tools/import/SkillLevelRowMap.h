#pragma once

#include "data/tables/BaseDataMap.h"
#include "tools/import/SkillLevelRow.h"

namespace Vantrel::Tools::Import
{

// Column map of SkillLevelRow for the import: columns skill_id, level and params (a JSON object whose
// members are the level's parameters).
class SkillLevelRowMap : public Engine::Data::BaseDataMap<SkillLevelRow>
{
public:
    SkillLevelRowMap()
    {
        Map(&SkillLevelRow::SkillId).Name("skill_id");
        Map(&SkillLevelRow::Level).Name("level");
        Map(&SkillLevelRow::Params).Name("params");
    }
};

} // namespace Vantrel::Tools::Import
