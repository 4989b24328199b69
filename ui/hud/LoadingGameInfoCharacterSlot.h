#pragma once

#include "match/core/session/records/PlayerInfoNetworkStruct.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/MmrTierIcon.h"
#include "ui/hud/LoadingPowerUpSlotUI.h"

#include <memory>
#include <vector>

namespace Vantrel::Engine
{
class FontAsset;
}

namespace Vantrel::UI
{

// One runner's card on the match loading panel: portrait, name (plain text, so a crafted name cannot add
// markup), hero and mastery levels, trophies, tier badge and the six deck cards, from the runner's networked
// record. A hero the tables lack is logged and leaves the card as it was.
class LoadingGameInfoCharacterSlot final : public Platform::Cloneable<LoadingGameInfoCharacterSlot>
{
public:
    using FontAssets = std::vector<std::shared_ptr<Engine::FontAsset>>;

    LoadingGameInfoCharacterSlot() = default;
    LoadingGameInfoCharacterSlot(const LoadingGameInfoCharacterSlot& other);

    void Set(const Engine::PlayerInfoNetworkStruct& player);

    // The font asset the name is drawn with; names in any script draw once it has fallback fonts.
    void SetNameFontAsset(std::shared_ptr<Engine::FontAsset> fontAsset)
    {
        _nameFontAsset = std::move(fontAsset);
    }
    const std::shared_ptr<Engine::FontAsset>& NameFontAsset() const { return _nameFontAsset; }
    // A name font asset without fallback fonts takes those of the first loaded font of its name; one that
    // has some is left alone, so a shared asset is filled once.
    void MergeFallbackFonts(const FontAssets& loadedFonts);

private:
    Platform::Ref<Platform::Image> _imageCharacter;
    VANTREL_FIELD(LoadingGameInfoCharacterSlot, _imageCharacter);
    Platform::Ref<Platform::Image> _imageRank;
    VANTREL_FIELD(LoadingGameInfoCharacterSlot, _imageRank);
    std::vector<Platform::Ref<LoadingPowerUpSlotUI>> _deckSlotUIs;
    VANTREL_FIELD(LoadingGameInfoCharacterSlot, _deckSlotUIs);
    Platform::Ref<Platform::Text> _textPlayerName;
    VANTREL_FIELD(LoadingGameInfoCharacterSlot, _textPlayerName);
    Platform::Ref<Platform::Text> _textLevel;
    VANTREL_FIELD(LoadingGameInfoCharacterSlot, _textLevel);
    Platform::Ref<Platform::Text> _textMMR;
    VANTREL_FIELD(LoadingGameInfoCharacterSlot, _textMMR);
    Platform::Ref<Platform::Text> _textHeroLevel;
    VANTREL_FIELD(LoadingGameInfoCharacterSlot, _textHeroLevel);
    Platform::Ref<Platform::Text> _textMasteryLevel;
    VANTREL_FIELD(LoadingGameInfoCharacterSlot, _textMasteryLevel);
    Platform::Ref<MmrTierIcon> _mmrTierIcon;
    VANTREL_FIELD(LoadingGameInfoCharacterSlot, _mmrTierIcon);

    std::shared_ptr<Engine::FontAsset> _nameFontAsset;
};

} // namespace Vantrel::UI
