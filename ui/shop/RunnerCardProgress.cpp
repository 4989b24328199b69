#include "ui/shop/RunnerCardProgress.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroLevelData.h"
#include "ui/shop/RunnerAccount.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::UI
{

namespace
{
using Engine::Data::DataManager;

const Engine::Data::HeroLevelData* LevelRow(std::int32_t heroId, std::int32_t level)
{
    if (!DataManager::HasInstance())
    {
        return nullptr;
    }
    try
    {
        return DataManager::Instance().GetHeroLevelData(heroId, level);
    }
    catch (const std::exception&)
    {
        // A hero whose level table is empty has no level row at all.
        return nullptr;
    }
}

void SetCards(RunnerCardProgress& progress, std::int32_t cost)
{
    progress.Cost = cost;
    progress.Text = std::to_string(progress.Material) + "/" + std::to_string(cost);
    progress.Fill = cost > 0 ? static_cast<float>(progress.Material) / static_cast<float>(cost) : 1.0f;
}

void SetMax(RunnerCardProgress& progress, const std::string& maxText)
{
    progress.Text = maxText;
    progress.Fill = 1.0f;
}
} // namespace

float RunnerCardProgress::ClampedFill() const
{
    return std::isnan(Fill) ? 0.0f : std::clamp(Fill, 0.0f, 1.0f);
}

bool RunnerCardProgress::HasLevelRow(std::int32_t heroId, std::int32_t level)
{
    if (!DataManager::HasInstance())
    {
        return false;
    }
    const auto* levels = DataManager::Instance().HeroesLevelData().Find(heroId);
    return levels != nullptr && *levels != nullptr && (*levels)->ContainsKey(level);
}

RunnerCardProgress RunnerCardProgress::ForListRow(std::int32_t heroId, const std::string& maxText)
{
    RunnerCardProgress progress;
    progress.Material = RunnerAccount::HeroMaterial();
    const Engine::UserHero* owned = RunnerAccount::Owned(heroId);
    progress.Owned = owned != nullptr;
    if (owned == nullptr)
    {
        SetCards(progress, 1);
        return progress;
    }
    progress.Level = owned->Level;
    progress.Levelled = owned->Level > 0;
    progress.HasNext = HasLevelRow(heroId, owned->Level + 1);
    if (!progress.HasNext)
    {
        SetMax(progress, maxText);
        return progress;
    }
    const Engine::Data::HeroLevelData* row = LevelRow(heroId, owned->Level);
    SetCards(progress, row != nullptr ? row->UpgradeCardCost : 0);
    return progress;
}

RunnerCardProgress RunnerCardProgress::ForPanel(std::int32_t heroId, const std::string& maxText)
{
    RunnerCardProgress progress;
    progress.Material = RunnerAccount::HeroMaterial();
    const Engine::UserHero* owned = RunnerAccount::Owned(heroId);
    progress.Owned = owned != nullptr;
    progress.Level = owned != nullptr ? owned->Level : 1;
    progress.Levelled = owned != nullptr && owned->Level > 0;
    progress.HasNext = HasLevelRow(heroId, progress.Level + 1);
    if (!progress.HasNext)
    {
        SetMax(progress, maxText);
        return progress;
    }
    const Engine::Data::HeroLevelData* row = LevelRow(heroId, progress.Level);
    SetCards(progress, row != nullptr ? row->UpgradeCardCost : 0);
    return progress;
}

} // namespace Vantrel::UI
