#pragma once

#include <string>

namespace Vantrel::Tools::Import
{

// One row of a sheet of single-record constants: the field's name as the record spells it and its value.
struct ConstantRow
{
    std::string Key;
    std::string Value;
};

} // namespace Vantrel::Tools::Import
