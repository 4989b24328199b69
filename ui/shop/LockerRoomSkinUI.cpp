/*
 * Fills the skin view for one runner: it collects the runner's skins from the table, puts the
 * owned ones first, drops those outside the filter's tiers and hands the rest to the scroll list
 * as rows. OnOpen and OnClose switch the game object on and off and record that a choice was made,
 * so that a later Awake does not override it.
 */
#include "ui/shop/LockerRoomSkinUI.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "platform/engine/GameObject.h"
#include "ui/shop/LockerRoomAccount.h"
#include "ui/shop/LockerRoomData.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Vantrel::UI
{

void LockerRoomSkinUI::Awake()
{
    // A filter that opened or closed the view before it woke has decided already.
    if (!_filterDecided)
    {
        gameObject().SetActive(_skinInitialized);
    }
}

void LockerRoomSkinUI::OnOpen(std::int32_t runnerId, std::int32_t runnerSkinId, LockerRoomOption option)
{
    // Set before SetActive, so that an Awake run by the activation already finds the choice made
    // and leaves the object as it is.
    _filterDecided = true;
    gameObject().SetActive(true);
    UpdateSkinData(runnerId, runnerSkinId, option);
}

void LockerRoomSkinUI::OnClose()
{
    _filterDecided = true;
    gameObject().SetActive(false);
}

LockerRoomTier LockerRoomSkinUI::TierOf(Engine::Data::RarityType rarity)
{
    switch (rarity)
    {
    case Engine::Data::RarityType::Common:
        return LockerRoomTier::Common;
    case Engine::Data::RarityType::Rare:
        return LockerRoomTier::Rare;
    case Engine::Data::RarityType::Epic:
        return LockerRoomTier::Epic;
    case Engine::Data::RarityType::Legendary:
        return LockerRoomTier::Legendary;
    case Engine::Data::RarityType::Mythic:
        return LockerRoomTier::Mythic;
    }
    // A rarity outside the cases becomes All, which is 31. Against a filter of Rare alone, Shows
    // tests (2 & 31) == 31, which fails, so such a skin is listed only when all five tiers are on.
    return LockerRoomTier::All;
}

bool LockerRoomSkinUI::Shows(LockerRoomOption option, LockerRoomTier tier)
{
    // With Common and Epic chosen the option is 5: an Epic skin gives 5 & 4 = 4 and is shown, a
    // Rare one gives 5 & 2 = 0 and is left out.
    return option.Tier == LockerRoomTier::All || (option.Tier & tier) == tier;
}

void LockerRoomSkinUI::UpdateSkinData(std::int32_t runnerId, std::int32_t runnerSkinId,
                                      LockerRoomOption option)
{
    Core::UI::VTScrollListUIBase* list = _skinScroll.Get();
    if (list == nullptr)
    {
        return;
    }
    const Engine::UserHero* record = LockerRoomAccount::HeroRecord(runnerId);
    std::vector<const Engine::Data::CharacterSkinData*> skins;
    // A runner with no entry, or with an entry that holds null, leaves the vector empty. The list
    // is still cleared below, so the previous runner's skins do not remain.
    if (const auto* listed = Engine::Data::DataManager::Instance().CharacterSkinData().Find(runnerId);
        listed != nullptr && *listed != nullptr)
    {
        for (const auto& skin : **listed)
        {
            if (skin != nullptr)
            {
                skins.push_back(skin.get());
            }
        }
    }
    // Owned skins first; without a record nothing is owned and the table order stays.
    std::stable_sort(skins.begin(), skins.end(),
                     [record](const auto* a, const auto* b) {
                         // True only when the first skin is owned and the second is not, so skins
                         // of equal ownership keep their table order: with 2 and 4 owned, 1 2 3 4
                         // becomes 2 4 1 3.
                         return LockerRoomAccount::OwnsSkin(record, a->ID) &&
                                !LockerRoomAccount::OwnsSkin(record, b->ID);
                     });
    std::vector<std::shared_ptr<Core::UI::ISlotUIData>> rows;
    for (const Engine::Data::CharacterSkinData* skin : skins)
    {
        if (Shows(option, TierOf(skin->RarityType)))
        {
            rows.push_back(
                std::make_shared<LockerRoomData>(skin->ID == runnerSkinId, skin->HeroId, skin->ID));
        }
    }
    list->ClearData(true);
    list->AddData(rows);
}

} // namespace Vantrel::UI
