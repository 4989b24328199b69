/*
 * Fills one leaderboard row from a record, or hides it when there is none. The portrait is found
 * step by step, from hero id to hero, default skin, portrait path and atlas sprite, while name and
 * time come straight from the record.
 */
#include "ui/levels/LobbyLeaderboardSlotUI.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "framework/display/AtlasManager.h"
#include "platform/engine/GameObject.h"
#include "ui/levels/LeaderboardSlotData.h"

#include <memory>

namespace Vantrel::UI
{

void LobbyLeaderboardSlotUI::ShowRank(const LeaderboardSlotData* record)
{
    gameObject().SetActive(record != nullptr);
    if (record == nullptr)
    {
        return;
    }
    if (Platform::Image* portrait = _imgHeroIcon.Get())
    {
        // An unknown runner or skin leaves no stale portrait of an earlier row behind.
        std::shared_ptr<Platform::Sprite> sprite;
        if (Engine::Data::DataManager::HasInstance())
        {
            const Engine::Data::DataManager& data = Engine::Data::DataManager::Instance();
            const Core::AtlasManager* atlases = Core::AtlasManager::Current();
            const auto* hero = data.Heroes().Find(record->HeroId);
            // Find returns a pointer to a stored pointer, so a missing entry and an empty one are
            // tested separately, here and for the skin.
            if (atlases != nullptr && hero != nullptr && *hero != nullptr)
            {
                const auto* skin = data.SkinData().Find((*hero)->DefaultSkin);
                if (skin != nullptr && *skin != nullptr)
                {
                    sprite = atlases->GetSprite((*skin)->PortraitPath);
                }
            }
        }
        portrait->SetSprite(sprite);
    }
    if (Platform::Text* name = _txtName.Get())
    {
        // With rich text off, markup in a player's name shows as plain characters instead of
        // styling the row.
        name->SetSupportRichText(false);
        name->SetText(record->Name);
    }
    if (Platform::Text* time = _txtClearTime.Get())
    {
        time->SetText(record->ClearTimeString());
    }
}

} // namespace Vantrel::UI
