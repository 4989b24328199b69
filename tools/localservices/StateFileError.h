#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::LocalServices
{

// A state file that cannot be read back: what() names the file and the reason.
class StateFileError : public std::runtime_error
{
public:
    StateFileError(const std::string& file, const std::string& reason)
        : std::runtime_error("the state file " + file + " is refused: " + reason)
    {
    }
};

} // namespace Vantrel::LocalServices
