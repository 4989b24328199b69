/*
 * Joins a copy of the account with the mastery tables for one runner. The constructor settles the
 * runner's record, name and image paths once; progress and slots are computed from them on
 * request. Because the account is copied, later claims do not show here, and a new object has to
 * be built to see them.
 */
#include "ui/rewards/MasteryLevelReward.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/MasteryLevelData.h"
#include "framework/tools/CompositeFormat.h"
#include "ui/rewards/LevelRewardSlotFill.h"

#include <algorithm>
#include <string_view>

namespace Vantrel::UI::Rewards
{
namespace
{

// Puts the id in place of {0}: runner 7 turns mastery_banner_{0} into mastery_banner_7.
std::string WithHeroId(std::string_view pattern, int32_t heroId)
{
    return Tools::CompositeFormat::Format(pattern, heroId);
}

} // namespace

MasteryLevelReward::MasteryLevelReward(const Engine::UserData& userData, int32_t heroId)
    : _userData(userData), _heroId(heroId), _bannerPath(WithHeroId(HERO_BANNER_PATH, heroId)),
      _backgroundPath(WithHeroId(HERO_BG_PATH, heroId))
{
    const auto owned = std::find_if(_userData.Heroes.begin(), _userData.Heroes.end(),
                                    [heroId](const Engine::UserHero& hero) { return hero.HeroId == heroId; });
    if (owned != _userData.Heroes.end())
    {
        _hero = *owned;
    }
    else
    {
        // Just the id is filled in; the other fields keep the defaults of a new record.
        _hero.HeroId = heroId;
    }
    if (const auto* hero = Engine::Data::DataManager::Instance().GetHero(heroId))
    {
        _heroName = hero->FullName();
    }
}

float MasteryLevelReward::UserExp() const
{
    return _hero.MasteryExp;
}

float MasteryLevelReward::ExpProgress() const
{
    const float section = Engine::Data::DataManager::Instance().GetRequiredExpOfMasteryLevelSection(
        _heroId, _hero.MasteryLevel);
    return SectionProgress(_hero.ExpFromCurLevel(), section);
}

std::vector<std::shared_ptr<LevelRewardSlotData>> MasteryLevelReward::RewardSlotDataList() const
{
    // The table keeps ownership of the rows; these pointers are held for the length of this call.
    std::vector<const Engine::Data::MasteryLevelData*> rows;
    const auto* levels = Engine::Data::DataManager::Instance().MasteryLevelData().Find(_heroId);
    if (levels != nullptr && *levels)
    {
        for (const auto& [level, row] : **levels)
        {
            if (row && row->HasReward())
            {
                rows.push_back(row.get());
            }
        }
    }
    // The order comes from each row's own MasteryLevel, not from how the table is walked: 3, 1, 2
    // becomes 1, 2, 3.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto* left, const auto* right)
                     { return left->MasteryLevel < right->MasteryLevel; });
    std::vector<std::shared_ptr<LevelRewardSlotData>> slots;
    slots.reserve(rows.size());
    for (const auto* row : rows)
    {
        // Slots are new objects on each call, so one kept by a caller is not updated by a later
        // call.
        auto slot = std::make_shared<MasteryRewardSlotData>();
        LevelRewardSlotFill::Fill(*slot, _userData, row->TaskId, row->RewardIds, row->MasteryLevel,
                                  row->RequiredExp, row->IconPath());
        slots.push_back(std::move(slot));
    }
    return slots;
}

} // namespace Vantrel::UI::Rewards
