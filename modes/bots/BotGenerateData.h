#pragma once

#include "data/tables/StatType.h"

#include <cstdint>
#include <map>
#include <string>

namespace Vantrel::Engine
{

// A tutorial bot to create: its runner and level, a name to show instead of a drawn one (may be empty) and
// stats the tutorial applies itself.
struct BotGenerateData
{
    std::int32_t HeroID = 0;
    std::int32_t HeroLevel = 1;
    std::string OverrideName;
    std::map<Data::StatType, float> OverrideStats;
};

} // namespace Vantrel::Engine
