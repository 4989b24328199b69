#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::Tools::Import
{

// One row of the skill level sheet: one level of one skill, with the level's parameters as a JSON object
// text (empty for none).
struct SkillLevelRow
{
    int32_t SkillId = 0;
    int32_t Level = 0;
    std::string Params;
};

} // namespace Vantrel::Tools::Import
