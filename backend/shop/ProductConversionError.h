#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::Engine
{

// A catalogue product that cannot be filed: it lacks its start, end or restock time.
class ProductConversionError : public std::runtime_error
{
public:
    explicit ProductConversionError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Vantrel::Engine
