#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::Engine::Tutorial
{

// A scenario asset that cannot be taken: an unknown class, a missing or mistyped field. The message names the
// asset's path and what is wrong there.
class TutorialAssetError : public std::runtime_error
{
public:
    TutorialAssetError(const std::string& path, const std::string& what)
        : std::runtime_error(path + ": " + what)
    {
    }
};

} // namespace Vantrel::Engine::Tutorial
