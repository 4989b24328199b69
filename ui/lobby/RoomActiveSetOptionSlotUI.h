#pragma once

#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/lobby/RoomSetOptionSlotData.h"

#include <cstdint>
#include <memory>

namespace Vantrel::UI
{

// A row of the room screen's active sets: the set's name with its placed members out of its members and the
// bonus the room's line-up gets from it; pressing it details the set in the set popup.
class RoomActiveSetOptionSlotUI final : public Core::UI::VTScrollSlotUIBase<RoomSetOptionSlotData>
{
public:
    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    void OnClickSlot();
    std::int32_t SetOptionID() const { return _setOptionID; }

    void SetRowSize(const Platform::Vector2& size) { SetPreferredSize(size); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    VANTREL_SETTER_FIELD(RoomActiveSetOptionSlotUI, "preferredSize", SetRowSize);
    Platform::Ref<Platform::Button> _btnSlot;
    VANTREL_FIELD(RoomActiveSetOptionSlotUI, _btnSlot);
    Platform::Ref<Platform::Text> _textName;
    VANTREL_FIELD(RoomActiveSetOptionSlotUI, _textName);
    Platform::Ref<Platform::Text> _textBonus;
    VANTREL_FIELD(RoomActiveSetOptionSlotUI, _textBonus);
    std::int32_t _setOptionID = 0;
};

} // namespace Vantrel::UI
