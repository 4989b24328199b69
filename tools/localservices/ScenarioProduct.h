#pragma once

#include "definition/common.pb.h"
#include "tools/localservices/ScenarioReward.h"

#include <vector>

namespace Vantrel::LocalServices
{

// A product of the shop catalogue, as GetCatalog lists it, with the contents a purchase grants. Its
// `currency_type` ("Gold", "Gem" or "RunnerMaterial") and `price` are what a purchase costs.
struct ScenarioProduct
{
    commons::Product product;
    std::vector<ScenarioReward> rewards;
};

} // namespace Vantrel::LocalServices
