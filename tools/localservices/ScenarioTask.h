#pragma once

#include "tools/localservices/ScenarioReward.h"

#include <string>
#include <vector>

namespace Vantrel::LocalServices
{

// A claimable task (a welcome gift, an attendance day, a mission's reward): a new account may claim it
// `startClaimable` times; each claim grants `rewards`.
struct ScenarioTask
{
    std::string taskId;
    int startClaimable = 0;
    std::vector<ScenarioReward> rewards;
};

} // namespace Vantrel::LocalServices
