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

// A row of the set popup's list, drawn as the room screen's active sets over the room's line-up; pressing it
// details the set.
class RoomSetOptionSlotUI final : public Core::UI::VTScrollSlotUIBase<RoomSetOptionSlotData>
{
public:
    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    void OnClickSlot();

    void SetRowSize(const Platform::Vector2& size) { SetPreferredSize(size); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    VANTREL_SETTER_FIELD(RoomSetOptionSlotUI, "preferredSize", SetRowSize);
    Platform::Ref<Platform::Button> _btnSlot;
    VANTREL_FIELD(RoomSetOptionSlotUI, _btnSlot);
    Platform::Ref<Platform::Text> _textName;
    VANTREL_FIELD(RoomSetOptionSlotUI, _textName);
    Platform::Ref<Platform::Text> _textBonus;
    VANTREL_FIELD(RoomSetOptionSlotUI, _textBonus);
    std::int32_t _setOptionID = 0;
};

} // namespace Vantrel::UI
