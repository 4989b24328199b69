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

// A set of the chosen runner in the runner selection: its members among the edited line-up and the chosen
// runner, and what placing the chosen runner would add; pressing it details the set in the set popup.
class RoomRunnerSetOptionSlotUI final : public Core::UI::VTScrollSlotUIBase<RoomSetOptionSlotData>
{
public:
    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    void OnClickSlot();

    void SetRowSize(const Platform::Vector2& size) { SetPreferredSize(size); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    VANTREL_SETTER_FIELD(RoomRunnerSetOptionSlotUI, "preferredSize", SetRowSize);
    Platform::Ref<Platform::Button> _btnSlot;
    VANTREL_FIELD(RoomRunnerSetOptionSlotUI, _btnSlot);
    Platform::Ref<Platform::Text> _textName;
    VANTREL_FIELD(RoomRunnerSetOptionSlotUI, _textName);
    Platform::Ref<Platform::Text> _textBonus;
    VANTREL_FIELD(RoomRunnerSetOptionSlotUI, _textBonus);
    std::int32_t _setOptionID = 0;
};

} // namespace Vantrel::UI
