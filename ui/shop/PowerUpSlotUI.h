#pragma once

#include "data/tables/RarityType.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

#include <cstdint>
#include <string>

namespace Vantrel::UI
{

// The small view of one item that the loading, rank, deck and stadium screens reuse: the item's icon, the
// background of its rarity and the rarity's frame colour, from the item and rarity tables and the sprite
// atlases.
class PowerUpSlotUI : public Platform::Cloneable<PowerUpSlotUI>
{
public:
    static constexpr const char* SLOT_BG_PATH_PREFIX = "slot_bg_";

    PowerUpSlotUI() = default;
    PowerUpSlotUI(const PowerUpSlotUI& other);

    // The item's icon, its rarity's background and frame colour; an id the item table lacks changes nothing.
    void ShowPowerUp(std::int32_t itemId);
    // No icon, no background, an opaque black frame.
    void Reset();
    // "slot_bg_" and the rarity's name in lower case ("slot_bg_legendary").
    static std::string GetRarityBackgroundPath(Engine::Data::RarityType rarity);

private:
    Platform::Ref<Platform::Image> _imageIcon;
    VANTREL_FIELD(PowerUpSlotUI, _imageIcon);
    Platform::Ref<Platform::Image> _imageBg;
    VANTREL_FIELD(PowerUpSlotUI, _imageBg);
    Platform::Ref<Platform::Image> _imgGradeFrame;
    VANTREL_FIELD(PowerUpSlotUI, _imgGradeFrame);
};

} // namespace Vantrel::UI
