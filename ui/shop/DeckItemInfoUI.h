#pragma once

#include "data/tables/DeckItemType.h"
#include "data/tables/RarityType.h"
#include "match/core/skills/deck/DeckItem.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/toolkit/ProgressBar.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Vantrel::UI
{

// The face of an item card: icon, rarity background and frame colour, type icon, level and the card count
// against the next upgrade's cost. The reward views and the deck screens draw items with it.
class DeckItemInfoUI : public Platform::Behaviour
{
public:
    static constexpr const char* kLogTag = "DeckItemInfoUI";
    static constexpr const char* TYPE_ICON_PATH_PREFIX = "deck_type_";

    // An item the item table lacks is logged and leaves the face as it was. The level and the bar show only
    // for an item the player owns and has unlocked.
    void ShowItemInfo(const Engine::DeckItem& deckItem);
    // The count against the card cost of the item's next level; "max" without a next level.
    void SetItemAmountProgressBar(const Engine::DeckItem& deckItem);

    // The prefab's background format with the rarity's name in lower case.
    std::string GetRarityBackgroundPath(Engine::Data::RarityType rarity) const;
    // "deck_type_" and the type's name in lower case.
    static std::string GetTypeIconPath(Engine::Data::DeckItemType type);

private:
    Platform::Ref<Platform::Image> _imgIcon;
    VANTREL_FIELD(DeckItemInfoUI, _imgIcon);
    Platform::Ref<Platform::Image> _imgBg;
    VANTREL_FIELD(DeckItemInfoUI, _imgBg);
    Platform::Ref<Platform::Image> _imgTypeIcon;
    VANTREL_FIELD(DeckItemInfoUI, _imgTypeIcon);
    Platform::Ref<Platform::Image> _imgTopBarFrame;
    VANTREL_FIELD(DeckItemInfoUI, _imgTopBarFrame);
    Platform::Ref<Platform::Image> _imgGradeFrame;
    VANTREL_FIELD(DeckItemInfoUI, _imgGradeFrame);
    Platform::Ref<Platform::ProgressBar> _progressBar;
    VANTREL_FIELD(DeckItemInfoUI, _progressBar);
    Platform::Ref<Platform::Image> _imgProgressBar;
    VANTREL_FIELD(DeckItemInfoUI, _imgProgressBar);
    Platform::Ref<Platform::Text> _txtLevel;
    VANTREL_FIELD(DeckItemInfoUI, _txtLevel);
    Platform::Ref<Platform::Text> _txtAmount;
    VANTREL_FIELD(DeckItemInfoUI, _txtAmount);
    Platform::Color _upgradeAvailableColor = Platform::Color(0.3f, 0.85f, 0.3f, 1.0f);
    VANTREL_FIELD(DeckItemInfoUI, _upgradeAvailableColor);
    Platform::Color _upgradeUnavailableColor = Platform::Color(0.3f, 0.6f, 1.0f, 1.0f);
    VANTREL_FIELD(DeckItemInfoUI, _upgradeUnavailableColor);
    std::string _rarityBgPathFormat = "slot_bg_{0}";
    VANTREL_FIELD(DeckItemInfoUI, _rarityBgPathFormat);
};

} // namespace Vantrel::UI
