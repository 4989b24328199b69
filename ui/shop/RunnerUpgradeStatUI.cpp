/*
 * Builds the list of stats for a runner's current and next level and spreads it over the table's
 * rows. GetRunnerStatList puts the runner's own two stats first and the skill's stats after them,
 * and RefreshUI gives item i to row i, so the list order is the order on screen.
 */
#include "ui/shop/RunnerUpgradeStatUI.h"

#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/HeroLevelData.h"
#include "data/tables/SkillViewStatData.h"
#include "platform/engine/GameObject.h"
#include "ui/shop/RunnerAccount.h"
#include "ui/shop/RunnerCardProgress.h"
#include "ui/shop/SkillStatDecimal.h"
#include "ui/shop/StatViewContainer.h"

namespace Vantrel::UI
{

namespace
{
using Engine::Data::DataManager;

// Linear search that returns the first row with the key, or null. The table keeps ownership of the
// row.
const Engine::Data::SkillViewStatData* DisplayRow(const std::string& key)
{
    for (const auto& row : DataManager::Instance().SkillViewStat())
    {
        if (row != nullptr && row->Key == key)
        {
            return row.get();
        }
    }
    return nullptr;
}

// A runner stat of the two level rows, described by the display row of the key (skipped without one).
void AddRunnerStat(std::vector<SkillViewStatItem>& items, const std::string& key, float current, float next)
{
    const Engine::Data::SkillViewStatData* row = DisplayRow(key);
    if (row == nullptr)
    {
        return;
    }
    // The difference is taken from the unrounded values and rounded afterwards. From 1.004 to
    // 1.006 it is 0.002, which rounds to 0, whereas subtracting the rounded 1.00 from 1.01 would
    // show 0.01.
    const SkillStatDecimal now = SkillStatDecimal::Of(current).RoundedHalfToEven(2);
    const SkillStatDecimal diff =
        (SkillStatDecimal::Of(next) - SkillStatDecimal::Of(current)).RoundedHalfToEven(2);
    // For a stat that is better when lower, a fall from 5 to 4.5 gives -0.5 and counts as
    // improved. A difference that rounds to zero is no improvement either way.
    const bool improved = row->NegativeOnIncrease ? diff.Sign() < 0 : diff.Sign() > 0;
    SkillViewStatItem item;
    item.IconPath = row->IconPath;
    item.StatName = Engine::Data::LocalizationManager::Instance().Get(row->NameKey);
    item.StatValue = now.ToString();
    item.DiffStatValue = StatViewContainer::GetComparableDiffStatValue(diff, improved);
    items.push_back(std::move(item));
}
} // namespace

std::vector<SkillViewStatItem> RunnerUpgradeStatUI::GetRunnerStatList(std::int32_t heroId)
{
    std::vector<SkillViewStatItem> items;
    if (!DataManager::HasInstance())
    {
        return items;
    }
    const DataManager& data = DataManager::Instance();
    const Engine::UserHero* owned = RunnerAccount::Owned(heroId);
    const std::int32_t current = owned != nullptr ? owned->Level : 1;
    // At the last level next falls back to current, so both rows are the same and the runner's
    // differences are zero. With rows up to level 10, level 9 compares 9 with 10 and level 10
    // compares 10 with itself.
    const std::int32_t next = RunnerCardProgress::HasLevelRow(heroId, current + 1) ? current + 1 : current;
    if (RunnerCardProgress::HasLevelRow(heroId, current) && RunnerCardProgress::HasLevelRow(heroId, next))
    {
        const Engine::Data::HeroLevelData* now = data.GetHeroLevelData(heroId, current);
        const Engine::Data::HeroLevelData* later = data.GetHeroLevelData(heroId, next);
        if (now != nullptr && later != nullptr)
        {
            AddRunnerStat(items, kMaxHpKey, now->MaxHp, later->MaxHp);
            AddRunnerStat(items, kGroundMaxSpeedKey, now->GroundMaxSpeed, later->GroundMaxSpeed);
        }
    }
    // Independent of the level rows above: the skill's stats are added even when the runner's own
    // were skipped.
    if (const Engine::Data::HeroData* hero = data.GetHero(heroId))
    {
        const StatViewContainer skill(hero->SkillId, current, next);
        items.insert(items.end(), skill.UIDataList().begin(), skill.UIDataList().end());
    }
    return items;
}

void RunnerUpgradeStatUI::RefreshUI(std::int32_t heroId, bool showRankUp)
{
    const std::vector<SkillViewStatItem> items = GetRunnerStatList(heroId);
    for (std::size_t i = 0; i < _slotUIList.size(); ++i)
    {
        RunnerUpgradeStatSlotUI* row = _slotUIList[i].Get();
        if (row == nullptr)
        {
            // An unset row still uses up its index, so its item is not moved to the next row.
            continue;
        }
        // With 6 items and 8 rows, rows 0 to 5 are shown and rows 6 and 7 hidden. An empty list
        // hides them all.
        const bool shown = i < items.size();
        if (row->gameObject().ActiveSelf() != shown)
        {
            // Done before the row is refreshed, so its effect starts on an active object; hiding a
            // row stops its effect through OnDisable.
            row->gameObject().SetActive(shown);
        }
        if (shown)
        {
            row->RefreshUI(items[i], showRankUp);
        }
    }
}

} // namespace Vantrel::UI
