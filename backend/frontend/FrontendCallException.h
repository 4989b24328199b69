#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::Engine
{

// A frontend member that has no answer to hand on (its call came back empty) or whose answer lacks what the
// member must return.
class FrontendCallException : public std::runtime_error
{
public:
    explicit FrontendCallException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Vantrel::Engine
