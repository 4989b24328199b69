#pragma once

#include "match/core/backend/UserData.h"
#include "match/core/backend/UserHero.h"
#include "ui/rewards/ILevelReward.h"
#include "ui/rewards/MasteryRewardSlotData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::UI::Rewards
{

// One runner's mastery track: the runner's mastery experience, the progress within its mastery level and one
// slot per rewarded mastery row of the runner, by mastery level. A runner the account does not own reads as a
// fresh one (level 1, no experience).
class MasteryLevelReward : public ILevelReward
{
public:
    static constexpr const char* HERO_BANNER_PATH = "mastery_banner_{0}";
    static constexpr const char* HERO_BG_PATH = "mastery_bg_{0}";

    MasteryLevelReward(const Engine::UserData& userData, int32_t heroId);

    int32_t HeroId() const { return _heroId; }
    // The runner's full name, empty when the hero table lacks it.
    const std::string& HeroName() const { return _heroName; }
    const std::string& MasteryBannerPath() const { return _bannerPath; }
    const std::string& MasteryBackgroundPath() const { return _backgroundPath; }
    int32_t UserLevel() const { return _hero.MasteryLevel; }

    float UserExp() const override;
    float ExpProgress() const override;
    std::vector<std::shared_ptr<LevelRewardSlotData>> RewardSlotDataList() const override;

private:
    Engine::UserData _userData;
    int32_t _heroId = 0;
    Engine::UserHero _hero;
    std::string _heroName;
    std::string _bannerPath;
    std::string _backgroundPath;
};

} // namespace Vantrel::UI::Rewards
