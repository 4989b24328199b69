/*
 * Declares a sponsorship list row on the shared scroll slot base. Data comes in through ApplyData,
 * which draws it and keeps the id, and a press goes out through OnClickSlot with that id. The
 * widgets are fetched and tested one by one, so a row that lacks one still draws the rest.
 */
#pragma once

#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lobby/RoomSponsorshipSlotData.h"

#include <cstdint>
#include <memory>

namespace Vantrel::UI
{

// A row of the sponsorship list: name, icon and unlock stadium, dimmed when not available; pressing it
// details the sponsorship, available or not.
class RoomSponsorshipSlotUI final : public Core::UI::VTScrollSlotUIBase<RoomSponsorshipSlotData>
{
public:
    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    void OnClickSlot();

    void SetRowSize(const Platform::Vector2& size) { SetPreferredSize(size); }

protected:
    // Has to stay paired with OnDisable, because the handler it adds captures this row.
    void OnEnable() override;
    void OnDisable() override;

private:
    VANTREL_SETTER_FIELD(RoomSponsorshipSlotUI, "preferredSize", SetRowSize);
    Platform::Ref<Platform::Text> _textName;
    VANTREL_FIELD(RoomSponsorshipSlotUI, _textName);
    Platform::Ref<Platform::Image> _imageIcon;
    VANTREL_FIELD(RoomSponsorshipSlotUI, _imageIcon);
    Platform::Ref<Platform::Button> _btnSlot;
    VANTREL_FIELD(RoomSponsorshipSlotUI, _btnSlot);
    Platform::Ref<Platform::Text> _textStadium;
    VANTREL_FIELD(RoomSponsorshipSlotUI, _textStadium);
    Platform::Ref<Platform::GameObject> _panelDeactive;
    VANTREL_FIELD(RoomSponsorshipSlotUI, _panelDeactive);
    // Is 0 until the first data arrives; a press before then passes 0 to the popup.
    std::int32_t _sponsorshipID = 0;
};

} // namespace Vantrel::UI
