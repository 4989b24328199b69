#pragma once

#include "data/tables/BaseDataMap.h"
#include "tools/import/ConstantRow.h"

namespace Vantrel::Tools::Import
{

// Column map of ConstantRow for the import: the sheets of the system and environment constants hold
// one field per row, columns key (the field name) and value.
class ConstantRowMap : public Engine::Data::BaseDataMap<ConstantRow>
{
public:
    ConstantRowMap()
    {
        Map(&ConstantRow::Key).Name("key");
        Map(&ConstantRow::Value).Name("value");
    }
};

} // namespace Vantrel::Tools::Import
