/*
 * Copies one player's data into a result row, handling each widget by itself so that a missing one
 * does not stop the rest. GetCenterPosX lets the owning panel read where the row sits.
 */
#include "ui/hud/InGameResultRunnerSlotUI.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "framework/display/AtlasManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/session/players/IPlayer.h"

#include <string>

namespace Vantrel::UI
{

void InGameResultRunnerSlotUI::UpdateData(const Engine::IPlayer& player)
{
    if (Platform::Image* picture = _runnerImg.Get();
        picture != nullptr && Engine::Data::DataManager::HasInstance())
    {
        // The skin is found by skin id and hero id together. Without a matching row or an atlas
        // manager the picture keeps the sprite it had.
        const Engine::Data::CharacterSkinData* skin =
            Engine::Data::DataManager::Instance().GetSkin(player.SkinID(), player.HeroID());
        const Core::AtlasManager* atlases = Core::AtlasManager::Current();
        if (skin != nullptr && atlases != nullptr)
        {
            picture->SetSprite(atlases->GetSprite(skin->RunnerBgPath));
        }
    }
    if (Platform::Text* name = _nickName.Get())
    {
        name->SetSupportRichText(false);
        name->SetText(player.PlayerName());
    }
    if (Platform::Text* level = _runnerLevel.Get())
    {
        level->SetText(std::to_string(player.HeroLevel()));
    }
    if (Platform::Text* trophies = _mmr.Get())
    {
        // The rating is converted first, so the row shows trophies and not the raw value.
        trophies->SetText(std::to_string(Engine::UserData::MmrToTrophies(player.Mmr())));
    }
}

float InGameResultRunnerSlotUI::GetCenterPosX() const
{
    const Platform::Transform* centre = _centerInfo.Get();
    return centre != nullptr ? centre->Position().x : 0.0f;
}

} // namespace Vantrel::UI
