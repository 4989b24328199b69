#pragma once

#include "tutorial/TutorialCommand.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Tutorial
{

// A named, ordered run of commands inside a scenario; its name names the analytics event of its end.
struct TutorialCommandSet
{
    std::string Name;
    std::vector<std::unique_ptr<TutorialCommand>> Commands;
};

} // namespace Vantrel::Engine::Tutorial
