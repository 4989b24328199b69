#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

#include <string>

namespace Vantrel::UI
{

// One rate of the set the set popup details: the member count it needs out of the set's members and its
// bonus percentage, dimmed while the line-up places fewer.
class RoomSetOptionBonusSlotUI final : public Platform::Behaviour
{
public:
    // The entry reads "(index + 1/max)" and "+percent%".
    void SetData(int index, int max, const std::string& setOptionName, float rate, bool active);

private:
    Platform::Ref<Platform::Text> _textName;
    VANTREL_FIELD(RoomSetOptionBonusSlotUI, _textName);
    Platform::Ref<Platform::Text> _textCount;
    VANTREL_FIELD(RoomSetOptionBonusSlotUI, _textCount);
    Platform::Ref<Platform::Text> _textBonus;
    VANTREL_FIELD(RoomSetOptionBonusSlotUI, _textBonus);
    Platform::Ref<Platform::GameObject> _panelDeactive;
    VANTREL_FIELD(RoomSetOptionBonusSlotUI, _panelDeactive);
};

} // namespace Vantrel::UI
