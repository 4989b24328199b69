#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::Engine::Data
{

// A data asset, a table row or a cell that cannot be read; the message names where (asset, table, row, member
// or column) and what was wrong.
class DataFormatException : public std::runtime_error
{
public:
    explicit DataFormatException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Vantrel::Engine::Data
