#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/GamePlayConsts.h"

namespace Vantrel::Tools::Import
{

// Column map of Engine::Data::GamePlayConsts for the import: one named constant per row, columns key and
// value.
class GamePlayConstsMap : public Engine::Data::BaseDataMap<Engine::Data::GamePlayConsts>
{
public:
    GamePlayConstsMap()
    {
        Map(&Engine::Data::GamePlayConsts::Key).Name("key");
        Map(&Engine::Data::GamePlayConsts::Value).Name("value");
    }
};

} // namespace Vantrel::Tools::Import
