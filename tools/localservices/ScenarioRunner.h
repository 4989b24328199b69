#pragma once

#include <string>
#include <vector>

namespace Vantrel::LocalServices
{

// A runner of the scenario: its hero id, its skins (the first is its default) and whether a new account owns
// it from the start.
struct ScenarioRunner
{
    std::string heroId;
    std::vector<std::string> skins;
    bool startOwned = false;
};

} // namespace Vantrel::LocalServices
