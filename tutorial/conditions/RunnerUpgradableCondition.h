#pragma once

#include "match/core/backend/UserHero.h"
#include "tutorial/conditions/TutorialConditionOf.h"
#include "tutorial/observers/UpgradableContentsObserver.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Engine::Tutorial
{

// An owned runner can be upgraded now. Without the data store or with an empty runner-level table the flag
// stays as it was.
class RunnerUpgradableCondition final : public TutorialConditionOf<UpgradableContentsObserver>
{
public:
    // A runner below its table's top level whose current level's costs the stocks meet.
    static bool IsAnyUpgradableHeroExists(const std::vector<UserHero>& heroes, std::int32_t heroMaterials,
                                          std::int32_t currentGolds);

protected:
    void CheckCondition(UpgradableContentsObserver& observer) override;
};

} // namespace Vantrel::Engine::Tutorial
