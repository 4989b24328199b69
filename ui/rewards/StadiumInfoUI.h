#pragma once

#include "data/tables/StadiumData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/rewards/StadiumPowerUpSlotUI.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::UI::Rewards
{

// One stadium: its numbered header, name and banner, and the power-ups its account levels unlock, in item
// table order, one per slot of the row (those beyond the row's slots are not shown).
class StadiumInfoUI final : public Platform::Behaviour
{
public:
    // A stadium id the stadium table lacks changes nothing.
    void ShowStadiumInfo(const std::string& stadiumId);
    void SetStadiumTitle(const Engine::Data::StadiumData& stadium);
    void SetBannerImage(const std::string& bannerPath);
    void SetIncludedPowerUpSlots(const std::vector<int32_t>& itemIds);

    // The items whose unlock level is one of the stadium's account levels, in item table order.
    static std::vector<int32_t> PowerUpsOf(const std::string& stadiumId);
    const std::string& ShownStadiumId() const { return _shownStadiumId; }

private:
    Platform::Ref<Platform::Text> _txtStadiumHeader;
    VANTREL_FIELD(StadiumInfoUI, _txtStadiumHeader);
    Platform::Ref<Platform::Text> _txtStadiumName;
    VANTREL_FIELD(StadiumInfoUI, _txtStadiumName);
    Platform::Ref<Platform::Image> _imgBanner;
    VANTREL_FIELD(StadiumInfoUI, _imgBanner);
    std::vector<Platform::Ref<StadiumPowerUpSlotUI>> _powerUpSlotUIs;
    VANTREL_FIELD(StadiumInfoUI, _powerUpSlotUIs);

    std::string _shownStadiumId;
};

} // namespace Vantrel::UI::Rewards
