#pragma once

#include "framework/ui/VTScrollListUIBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/lobby/RoomSetOptionBonusSlotUI.h"
#include "ui/lobby/RoomSetOptionRunnerSlotUI.h"
#include "ui/lobby/RoomSetOptionSlotData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vantrel::UI
{

class RoomUI;

// The room's runner sets: every set of the table, and the chosen one in detail with its members (dimmed when
// the room's line-up lacks them) and each of its rates (dimmed until enough members are placed).
class RoomPopUpSetOptions final : public Platform::Behaviour
{
public:
    void SetRoom(RoomUI* room);

    void ClearPopUp();
    void ReloadSetOptionList();
    void SelectSetOption(std::int32_t id);

private:
    Platform::Ref<Core::UI::VTScrollListUIBase> _setOptionList;
    VANTREL_FIELD(RoomPopUpSetOptions, _setOptionList);
    Platform::Ref<Platform::Text> _textSetOptionName;
    VANTREL_FIELD(RoomPopUpSetOptions, _textSetOptionName);
    std::vector<Platform::Ref<RoomSetOptionRunnerSlotUI>> _runnerSlots;
    VANTREL_FIELD(RoomPopUpSetOptions, _runnerSlots);
    std::vector<Platform::Ref<RoomSetOptionBonusSlotUI>> _bonusSlots;
    VANTREL_FIELD(RoomPopUpSetOptions, _bonusSlots);

    Platform::Ref<RoomUI> _room;
    std::vector<std::shared_ptr<RoomSetOptionSlotData>> _setOptionData;
};

} // namespace Vantrel::UI
