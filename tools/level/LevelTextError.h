#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::Tools
{

// A level text that cannot be read, or a level that the text form cannot hold; the message names the member.
class LevelTextError : public std::runtime_error
{
public:
    explicit LevelTextError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Vantrel::Tools
