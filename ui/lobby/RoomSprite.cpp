/*
 * Looks up room pictures in the current atlas manager. Portrait turns a hero id into its table
 * path and then goes through Get, so an unknown hero gives null just as a missing manager does,
 * and callers must accept null.
 */
#include "ui/lobby/RoomSprite.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "framework/display/AtlasManager.h"

namespace Vantrel::UI
{

std::shared_ptr<Platform::Sprite> RoomSprite::Get(const std::string& path)
{
    const Core::AtlasManager* atlases = Core::AtlasManager::Current();
    return atlases != nullptr ? atlases->GetSprite(path) : nullptr;
}

std::shared_ptr<Platform::Sprite> RoomSprite::Portrait(int heroID)
{
    const Engine::Data::HeroData* hero = Engine::Data::DataManager::Instance().GetHero(heroID);
    return hero != nullptr ? Get(hero->SelectSlot_PortraitPath) : nullptr;
}

} // namespace Vantrel::UI
