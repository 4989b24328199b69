/*
 * Draws a runner card reward by following ids from the hero row to its default skin and from there
 * to a sprite.
 */
#include "ui/shop/RunnerContentSlotUI.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"

namespace Vantrel::UI
{

void RunnerContentSlotUI::ShowContent(std::int32_t contentId, std::int32_t /*amount*/)
{
    const auto& tables = Engine::Data::DataManager::Instance();
    const Engine::Data::HeroData* hero = tables.GetHero(contentId);
    // An unknown id leaves the slot exactly as it was, picture included.
    if (hero == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag,
                                     "Can't find hero data with content id : " + std::to_string(contentId));
        return;
    }
    const Engine::Data::CharacterSkinData* skin = tables.GetSkin(hero->DefaultSkin, 0);
    // A missing skin row clears the sprite, so an earlier picture does not stay under the new
    // reward.
    if (Platform::Image* icon = Icon())
    {
        icon->SetSprite(skin == nullptr ? nullptr
                                        : Core::AtlasManager::Instance().GetSprite(skin->RunnerBgPath));
    }
    if (Platform::GameObject* layer = _layerConvert.Get())
    {
        layer->SetActive(false);
    }
}

void RunnerContentSlotUI::OnConverted(std::int32_t /*contentId*/, std::int32_t /*amount*/) {}

} // namespace Vantrel::UI
