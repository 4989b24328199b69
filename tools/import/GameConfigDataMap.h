#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/GameConfigData.h"

namespace Vantrel::Tools::Import
{

// Column map of Engine::Data::GameConfigData for the import: one configuration pair per row, columns key and
// value (the value is kept as text).
class GameConfigDataMap : public Engine::Data::BaseDataMap<Engine::Data::GameConfigData>
{
public:
    GameConfigDataMap()
    {
        Map(&Engine::Data::GameConfigData::Key).Name("key");
        Map(&Engine::Data::GameConfigData::Value).Name("value");
    }
};

} // namespace Vantrel::Tools::Import
