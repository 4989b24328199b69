/*
 * Turns a hero's entry in the skin table into slot data and hands it to the scroll list, replacing
 * the rows shown before.
 */
#include "ui/shop/SkinUI.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"
#include "ui/shop/CharacterSkinSlotData.h"

#include <memory>
#include <vector>

namespace Vantrel::UI
{

void SkinUI::UpdateData(std::int32_t heroId)
{
    // Rows are gathered before the list is touched, so a failed lookup leaves the previous hero's
    // rows on screen.
    std::vector<std::shared_ptr<Core::UI::ISlotUIData>> rows;
    if (Engine::Data::DataManager::HasInstance())
    {
        const auto* skins = Engine::Data::DataManager::Instance().CharacterSkinData().Find(heroId);
        if (skins != nullptr && *skins != nullptr)
        {
            for (const auto& skin : **skins)
            {
                if (skin != nullptr)
                {
                    // The table keeps ownership of the skin; the slot data is built from a plain
                    // pointer to it.
                    rows.push_back(std::make_shared<CharacterSkinSlotData>(skin.get()));
                }
            }
        }
    }
    // Covers three cases alike: no data manager, no entry for the hero, or an entry holding
    // nothing but null skins.
    if (rows.empty())
    {
        Core::DebugPrint::LogError("SkinUI",
                                   "not exist skin data of hero, hero id : " + std::to_string(heroId));
        return;
    }
    if (Core::UI::VTScrollListUIBase* scroll = _scroll.Get())
    {
        scroll->ClearData(true);
        scroll->AddData(rows);
    }
}

void SkinUI::Clear()
{
    if (Core::UI::VTScrollListUIBase* scroll = _scroll.Get())
    {
        scroll->ClearData(true);
    }
}

void SkinUI::OnDisable()
{
    Clear();
}

Platform::ScrollRect* SkinUI::ScrollRect() const
{
    Core::UI::VTScrollListUIBase* scroll = _scroll.Get();
    return scroll != nullptr ? scroll->ScrollRect() : nullptr;
}

} // namespace Vantrel::UI
