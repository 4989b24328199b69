/*
 * Builds a stat's lookup key: "Speed" with "Max" gives "Speed_Max".
 */
#include "data/tables/SkillViewStatData.h"

namespace Vantrel::Engine::Data
{

std::string SkillViewStatData::StatDataKey() const
{
    return Value.empty() ? Key : Key + "_" + Value;
}

} // namespace Vantrel::Engine::Data
