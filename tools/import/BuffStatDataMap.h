#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/BuffStatData.h"

namespace Vantrel::Tools::Import
{

// Column map of Engine::Data::BuffStatData for the import: the buff-stat sheet has the columns id, type (a
// stat name or number) and value.
class BuffStatDataMap : public Engine::Data::BaseDataMap<Engine::Data::BuffStatData>
{
public:
    BuffStatDataMap()
    {
        Map(&Engine::Data::BuffStatData::ID).Name("id");
        Map(&Engine::Data::BuffStatData::Type).Name("type");
        Map(&Engine::Data::BuffStatData::Value).Name("value");
    }
};

} // namespace Vantrel::Tools::Import
