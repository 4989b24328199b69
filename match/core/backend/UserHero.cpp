/*
 * Builds an owned runner from account values, measures its mastery progress against the game
 * tables, and passes saving on to the account manager.
 */
#include "match/core/backend/UserHero.h"

#include "data/tables/DataManager.h"
#include "data/tables/MasteryLevelData.h"
#include "match/core/backend/IUserDataManager.h"

#include <algorithm>

namespace Vantrel::Engine
{

UserHero::UserHero(std::int32_t heroId, std::int32_t level, std::int32_t masteryLevel, float masteryExp,
                   const std::optional<std::vector<std::int32_t>>& ownedSkinIds, std::int32_t selectedSkinId)
{
    if (heroId == 0 || !ownedSkinIds.has_value())
    {
        return;
    }
    HeroId = heroId;
    Level = level;
    MasteryLevel = masteryLevel;
    MasteryExp = masteryExp;
    SelectedSkinId = selectedSkinId;
    // The vector is still empty here, so order and duplicates stay as given.
    OwnedSkinIds.insert(OwnedSkinIds.end(), ownedSkinIds->begin(), ownedSkinIds->end());
}

float UserHero::ExpFromCurLevel() const
{
    if (!Data::DataManager::HasInstance())
    {
        return 0.0f;
    }
    const Data::MasteryLevelData* row =
        Data::DataManager::Instance().GetMasteryLevelData(HeroId, MasteryLevel);
    if (row == nullptr)
    {
        return MasteryExp;
    }
    // RequiredExp counts as the total at which the level starts: 250 held with 200 required gives
    // 50, while 150 held gives 0.
    return std::max(0.0f, MasteryExp - static_cast<float>(row->RequiredExp));
}

void UserHero::Save()
{
    // Without a manager the call does nothing.
    if (IUserDataManager* manager = IUserDataManager::Instance())
    {
        manager->SaveUserData();
    }
}

} // namespace Vantrel::Engine
