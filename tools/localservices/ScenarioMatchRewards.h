#pragma once

#include <vector>

namespace Vantrel::LocalServices
{

// What a reported match pays each player by the place they finished in (first place first); a place beyond
// a list takes its last value, and a runner that did not finish takes the last value too.
struct ScenarioMatchRewards
{
    std::vector<int> gold{100};
    std::vector<int> exp{10};
    // The change of MMR; the MMR never falls below 0.
    std::vector<int> mmr{0};
};

} // namespace Vantrel::LocalServices
