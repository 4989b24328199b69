#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::Engine::Data
{

// An add met a key that the table already holds.
class DuplicateKeyException : public std::invalid_argument
{
public:
    explicit DuplicateKeyException(const std::string& message) : std::invalid_argument(message) {}
};

} // namespace Vantrel::Engine::Data
