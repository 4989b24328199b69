/*
 * Fills one countdown slot from a player: the hero id picks a row of the hero table, the row gives
 * two sprite paths, and the current atlas manager turns those into sprites. The hero is looked up
 * before any widget is touched, so a failed lookup leaves the slot as it was.
 */
#include "ui/hud/InGameCountDown_CharacterSlotUI.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/CompositeFormat.h"
#include "match/core/session/players/IPlayer.h"

namespace Vantrel::UI
{

InGameCountDown_CharacterSlotUI::InGameCountDown_CharacterSlotUI(const InGameCountDown_CharacterSlotUI& other)
    : Cloneable(other), _charBgImg(other._charBgImg), _charImg(other._charImg),
      _userNameTxt(other._userNameTxt)
{
}

void InGameCountDown_CharacterSlotUI::Set(const Engine::IPlayer& player)
{
    // Without a data manager the hero is null too, so that case takes the same logged exit as an
    // unknown id.
    const Engine::Data::HeroData* hero = Engine::Data::DataManager::HasInstance()
                                             ? Engine::Data::DataManager::Instance().GetHero(player.HeroID())
                                             : nullptr;
    if (hero == nullptr)
    {
        Core::DebugPrint::LogError(
            Tools::CompositeFormat::Format("HeroId: {0}.. HeroData is Null!", player.HeroID()));
        return;
    }
    const Core::AtlasManager* atlases = Core::AtlasManager::Current();
    // Each widget is tested by itself, so a slot lacking its portrait image still gets its
    // background and name.
    if (Platform::Image* portrait = _charImg.Get(); portrait != nullptr && atlases != nullptr)
    {
        portrait->SetSprite(atlases->GetSprite(hero->IngameCountdown_PortraitPath));
    }
    if (Platform::Image* background = _charBgImg.Get(); background != nullptr && atlases != nullptr)
    {
        background->SetSprite(atlases->GetSprite(hero->IngameCountdown_PortraitBgPath));
    }
    if (Platform::Text* name = _userNameTxt.Get())
    {
        name->SetSupportRichText(false);
        name->SetText(player.PlayerName());
    }
}

} // namespace Vantrel::UI
