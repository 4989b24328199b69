#pragma once

#include "modes/bots/BotTierConfig.h"

#include <vector>

namespace Vantrel::Engine
{

// The twenty tier rows in lookup order: Novice (any MMR, unranked only), then Amateur1 to KalyxRunner by
// rising MMR.
class BotTierConfigs
{
public:
    BotTierConfigs() = delete;
    static const std::vector<BotTierConfig>& All();
};

} // namespace Vantrel::Engine
