/*
 * Writes one bonus step of a set into its texts and shows the inactive panel when the step is not
 * reached; a missing widget is skipped and the others are still filled.
 */
#include "ui/lobby/RoomSetOptionBonusSlotUI.h"

#include "ui/lobby/RoomCeiling.h"

namespace Vantrel::UI
{

void RoomSetOptionBonusSlotUI::SetData(int index, int max, const std::string& setOptionName, float rate,
                                       bool active)
{
    if (Platform::Text* name = _textName.Get())
    {
        name->SetText(setOptionName);
    }
    if (Platform::Text* count = _textCount.Get())
    {
        // The index counts from 0 and the text from 1: index 1 with max 5 reads "(2/5)".
        count->SetText("(" + std::to_string(index + 1) + "/" + std::to_string(max) + ")");
    }
    if (Platform::Text* bonus = _textBonus.Get())
    {
        bonus->SetText("+" + std::to_string(RoomCeiling::Of(rate * 100.0f)) + "%");
    }
    if (Platform::GameObject* panel = _panelDeactive.Get())
    {
        panel->SetActive(!active);
    }
}

} // namespace Vantrel::UI
