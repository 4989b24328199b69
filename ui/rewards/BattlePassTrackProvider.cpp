/*
 * Turns the flat season rows into track steps in two passes. The first groups the rows and finds
 * the largest point total; the second builds the slot records, which can be flagged as repeatable
 * only once that total is known.
 */
#include "ui/rewards/BattlePassTrackProvider.h"

#include "data/tables/BattlePassSeasonRange.h"
#include "data/tables/DataManager.h"
#include "match/core/backend/IUserDataManager.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Vantrel::UI::Lobby::BattlePass
{

BattlePassTrackProvider::BattlePassTrackProvider()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    if (accounts == nullptr)
    {
        return;
    }
    // The steps are built by the other constructor in a temporary, which is then assigned to this
    // object; the early return above leaves the list empty.
    const Engine::UserData& account = accounts->UserData();
    *this = BattlePassTrackProvider(
        Engine::Data::DataManager::Instance().GetBattlePassDataWithSeasonId(account.BattlePass.SeasonId),
        account);
}

BattlePassTrackProvider::BattlePassTrackProvider(const Engine::Data::BattlePassSeasonRange& rows,
                                                 const Engine::UserData& account)
{

    struct Group
    {
        int32_t level;
        int32_t totalPoints;
        // Points at the caller's rows, which must stay in place until the slot records below are
        // built.
        std::vector<const Engine::Data::BattlePassData*> rows;
    };
    std::vector<Group> groups;
    int32_t maxRequirePoints = 0;
    bool any = false;
    for (const Engine::Data::BattlePassData& row : rows)
    {
        // The first row seeds the maximum instead of the initial 0. Rows with totals 100, 200 and
        // 200 give 200.
        maxRequirePoints = any ? std::max(maxRequirePoints, row.RequireTotalPoints) : row.RequireTotalPoints;
        any = true;
        // Both level and total must match: two rows at level 5 with totals 400 and 500 become two
        // steps.
        const auto group =
            std::find_if(groups.begin(), groups.end(),
                         [&row](const Group& g)
                         { return g.level == row.Level && g.totalPoints == row.RequireTotalPoints; });
        if (group == groups.end())
        {
            groups.push_back({row.Level, row.RequireTotalPoints, {&row}});
        }
        else
        {
            group->rows.push_back(&row);
        }
    }
    _stepData.reserve(groups.size());
    for (const Group& group : groups)
    {
        _stepData.push_back(std::make_shared<BattlePassTrackSlotData>(
            group.level, group.totalPoints, group.totalPoints == maxRequirePoints, group.rows, account));
    }
}

} // namespace Vantrel::UI::Lobby::BattlePass
