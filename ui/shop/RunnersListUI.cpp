/*
 * Turns the hero table and the account's equipped skins into slot rows and hands them to the
 * scroll list. BuildSlotData filters, sorts and converts without touching the scroll; UpdateData
 * replaces the scroll's content with the result. The remaining methods pass questions on to the
 * scroll and answer false or null when none is set.
 */
#include "ui/shop/RunnersListUI.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "ui/shop/RunnerAccount.h"

#include <algorithm>
#include <cstdlib>

namespace Vantrel::UI
{

std::int32_t RunnersListUI::SortBySetting(const Engine::Data::HeroData& hero)
{
    return std::abs(hero.Order);
}

std::vector<std::shared_ptr<RunnerSlotData>> RunnersListUI::BuildSlotData()
{
    std::vector<std::shared_ptr<RunnerSlotData>> rows;
    if (!Engine::Data::DataManager::HasInstance())
    {
        return rows;
    }
    const Engine::Data::DataManager& data = Engine::Data::DataManager::Instance();
    std::vector<Engine::Data::RecordPtr<Engine::Data::HeroData>> heroes = data.AllHeroes();
    // Null records must go before the sort, because the comparator dereferences both sides.
    std::erase_if(heroes, [](const auto& hero) { return hero == nullptr || !hero->ShouldDisplay(); });
    // Stable, so heroes with equal keys keep the order in which the table returned them.
    std::stable_sort(heroes.begin(), heroes.end(),
                     [](const auto& a, const auto& b) { return SortBySetting(*a) < SortBySetting(*b); });
    rows.reserve(heroes.size());
    for (const auto& hero : heroes)
    {
        // A runner whose skin is not found still gets a row, with an empty portrait path.
        const Engine::Data::CharacterSkinData* skin =
            data.GetSkin(RunnerAccount::EquippedSkin(hero->ID), hero->ID);
        rows.push_back(std::make_shared<RunnerSlotData>(hero->ID, hero->Order,
                                                        skin != nullptr ? skin->RunnerBgPath : ""));
    }
    return rows;
}

void RunnersListUI::UpdateData()
{
    Core::UI::VTScrollListUIBase* scroll = _scroll.Get();
    if (scroll == nullptr)
    {
        return;
    }
    const std::vector<std::shared_ptr<RunnerSlotData>> rows = BuildSlotData();
    scroll->ClearData(false);
    scroll->AddData(std::vector<std::shared_ptr<Core::UI::ISlotUIData>>(rows.begin(), rows.end()));
}

bool RunnersListUI::IsScrollListReady() const
{
    Core::UI::VTScrollListUIBase* scroll = _scroll.Get();
    return scroll != nullptr && scroll->IsScrollListReady();
}

Platform::ScrollRect* RunnersListUI::ScrollRect() const
{
    Core::UI::VTScrollListUIBase* scroll = _scroll.Get();
    return scroll != nullptr ? scroll->ScrollRect() : nullptr;
}

} // namespace Vantrel::UI
