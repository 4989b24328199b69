#pragma once

#include "framework/ui/VTScrollListUIBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lobby/RoomSponsorshipRewardSlotUI.h"
#include "ui/lobby/RoomSponsorshipSlotData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vantrel::UI
{

class RoomUI;

// The sponsorships to choose from, the chosen one's reward tiers against the room's performance, and the
// accept button, which starts it when none is under way and closes the popup in every case.
class RoomPopUpSponsorship final : public Platform::Behaviour
{
public:
    void SetRoom(RoomUI* room);

    void ClearPopUp();
    // Loads the sponsorship list.
    void ReloadSetOptionList();
    void SelectSponsorship(std::int32_t id);
    void OnAcceptClicked();
    std::int32_t SponsorshipID() const { return _sponsorshipID; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ref<Core::UI::VTScrollListUIBase> _sponsorshipList;
    VANTREL_FIELD(RoomPopUpSponsorship, _sponsorshipList);
    Platform::Ref<Platform::Text> _textSponsorshipName;
    VANTREL_FIELD(RoomPopUpSponsorship, _textSponsorshipName);
    Platform::Ref<Platform::Image> _imageSponsorshipIcon;
    VANTREL_FIELD(RoomPopUpSponsorship, _imageSponsorshipIcon);
    Platform::Ref<Platform::Button> _btnAccept;
    VANTREL_FIELD(RoomPopUpSponsorship, _btnAccept);
    std::vector<Platform::Ref<RoomSponsorshipRewardSlotUI>> _rewardSlots;
    VANTREL_FIELD(RoomPopUpSponsorship, _rewardSlots);

    Platform::Ref<RoomUI> _room;
    std::int32_t _sponsorshipID = 0;
    std::vector<std::shared_ptr<RoomSponsorshipSlotData>> _sponsorshipData;
};

} // namespace Vantrel::UI
