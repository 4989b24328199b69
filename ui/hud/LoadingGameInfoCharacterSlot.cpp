/*
 * Fills one player's card on the loading screen from that player's network record. Set does all
 * the work in one pass: it looks up the hero first and gives up without one, then writes portrait,
 * deck, name, levels, trophies and tier icon, passing over widgets that are not set. Before the
 * name is written, MergeFallbackFonts completes the name font from the loaded font assets. The
 * chosen font asset is kept in _nameFontAsset for later calls.
 */
#include "ui/hud/LoadingGameInfoCharacterSlot.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/CompositeFormat.h"
#include "match/core/backend/UserData.h"
#include "session/assets/AssetManager.h"
#include "session/assets/FontAsset.h"

#include <string>

namespace Vantrel::UI
{

LoadingGameInfoCharacterSlot::LoadingGameInfoCharacterSlot(const LoadingGameInfoCharacterSlot& other)
    : Cloneable(other), _imageCharacter(other._imageCharacter), _imageRank(other._imageRank),
      _deckSlotUIs(other._deckSlotUIs), _textPlayerName(other._textPlayerName), _textLevel(other._textLevel),
      _textMMR(other._textMMR), _textHeroLevel(other._textHeroLevel),
      _textMasteryLevel(other._textMasteryLevel), _mmrTierIcon(other._mmrTierIcon),
      _nameFontAsset(other._nameFontAsset)
{
}

void LoadingGameInfoCharacterSlot::Set(const Engine::PlayerInfoNetworkStruct& player)
{
    const Engine::Data::DataManager* data =
        Engine::Data::DataManager::HasInstance() ? &Engine::Data::DataManager::Instance() : nullptr;
    // Missing tables also give a null hero, so the check below covers both cases and data can be
    // used afterwards without another test. On failure the card keeps whatever it showed before.
    const Engine::Data::HeroData* hero = data != nullptr ? data->GetHero(player.HeroId) : nullptr;
    if (hero == nullptr)
    {
        Core::DebugPrint::LogError(
            Tools::CompositeFormat::Format("HeroId: {0}.. HeroData is Null!", player.HeroId));
        return;
    }
    const Core::AtlasManager* atlases = Core::AtlasManager::Current();
    if (Platform::Image* portrait = _imageCharacter.Get(); portrait != nullptr && atlases != nullptr)
    {
        if (const Engine::Data::CharacterSkinData* skin = data->GetSkin(player.SkinId, player.HeroId))
        {
            portrait->SetSprite(atlases->GetSprite(skin->PortraitPath));
        }
    }
    // Bounded by both lists: with eight items and five card slots the first five are shown, and
    // with fewer items than slots the remaining slots are not touched.
    for (std::size_t i = 0; i < player.DeckItems.size() && i < _deckSlotUIs.size(); ++i)
    {
        if (LoadingPowerUpSlotUI* card = _deckSlotUIs[i].Get())
        {
            card->ShowPowerUp(player.DeckItems[i]);
        }
    }
    if (const Engine::AssetManager* assets = Engine::AssetManager::Current())
    {
        if (!_nameFontAsset && !assets->FontAssets().empty())
        {
            // A card that names no font draws the name with the game's main font.
            _nameFontAsset = assets->FontAssets().front();
        }
        // Runs before the name is set, so the fallback fonts are in place when the text gets its
        // font.
        MergeFallbackFonts(assets->FontAssets());
    }
    if (Platform::Text* name = _textPlayerName.Get())
    {
        if (_nameFontAsset && _nameFontAsset->Font())
        {
            name->SetFont(_nameFontAsset->Font());
        }
        // Keeps markup typed into a nickname from being read as formatting.
        name->SetSupportRichText(false);
        name->SetText(player.Nickname.ToString());
    }
    if (Platform::Text* level = _textLevel.Get())
    {
        level->SetText("");
    }
    if (Platform::Text* heroLevel = _textHeroLevel.Get())
    {
        heroLevel->SetText(std::to_string(player.HeroLevel));
    }
    if (Platform::Text* mastery = _textMasteryLevel.Get())
    {
        mastery->SetText(std::to_string(player.MasteryLevel));
    }
    if (Platform::Text* trophies = _textMMR.Get())
    {
        trophies->SetText(std::to_string(Engine::UserData::MmrToTrophies(player.Mmr)));
    }
    if (MmrTierIcon* tier = _mmrTierIcon.Get())
    {
        tier->RefreshTierIcon(player.Mmr, player.Ranked);
    }
}

void LoadingGameInfoCharacterSlot::MergeFallbackFonts(const FontAssets& loadedFonts)
{
    // A table that already has entries is left alone, so calling Set again does not append the
    // same fallbacks twice.
    if (!_nameFontAsset || !_nameFontAsset->FallbackFontTable.empty())
    {
        return;
    }
    for (const std::shared_ptr<Engine::FontAsset>& loaded : loadedFonts)
    {
        if (loaded && loaded->Name() == _nameFontAsset->Name())
        {
            // The name font can be the loaded asset itself, as when Set took the first loaded one;
            // it then has nothing to gain from its own table. Otherwise the entries go into the
            // asset object, so every holder of that asset sees them.
            if (loaded != _nameFontAsset)
            {
                const FontAssets fallbacks = loaded->FallbackFontTable;
                _nameFontAsset->FallbackFontTable.insert(_nameFontAsset->FallbackFontTable.end(),
                                                         fallbacks.begin(), fallbacks.end());
            }
            // The first loaded asset with a matching name settles the search, even when its table
            // is empty.
            return;
        }
    }
}

} // namespace Vantrel::UI
