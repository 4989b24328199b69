#pragma once

#include "data/tables/ContentDetailData.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "ui/shop/PowerUpSlotUI.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vantrel::UI::Rewards
{

// One power-up of a stadium's row: the item view, shown only for an item with a content row, whose button
// opens the item's card (the account's own card, or a level 0 card it does not own).
class StadiumPowerUpSlotUI final : public Platform::Cloneable<StadiumPowerUpSlotUI, PowerUpSlotUI>
{
public:
    static constexpr const char* kInformationScreen = "Vantrel::UI::DeckCardInformationUI, Vantrel";

    StadiumPowerUpSlotUI() = default;
    StadiumPowerUpSlotUI(const StadiumPowerUpSlotUI& other);

    // 0, or an id without a content row, hides the slot.
    void SetContent(int32_t contentId);
    void OnClickShowDetail();

    int32_t ContentId() const { return _fetchedData ? _fetchedData->ID : 0; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Button> _btnShowDetail;
    VANTREL_FIELD(StadiumPowerUpSlotUI, _btnShowDetail);

    std::shared_ptr<const Engine::Data::ContentDetailData> _fetchedData;
    Platform::UIEvent<>::ListenerId _detailListener{};
};

} // namespace Vantrel::UI::Rewards
