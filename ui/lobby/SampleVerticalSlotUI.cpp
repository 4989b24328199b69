/*
 * Fills a row's icon and two texts from its record, skipping any widget whose reference is empty.
 */
#include "ui/lobby/SampleVerticalSlotUI.h"

#include <string>

namespace Vantrel::UI::Sample
{

void SampleVerticalSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    // Must come first: SlotData() below is read for the record just handed to the base.
    VTScrollSlotUIBase::ApplyData(data);
    const SampleVerticalSlotData* record = SlotData().get();
    if (Platform::Image* icon = _imageIcon.Get())
    {
        // Without a record the sprite is cleared too, so the row keeps nothing of an earlier one.
        icon->SetSprite(record != nullptr ? record->icon : nullptr);
    }
    if (Platform::Text* name = _tmpName.Get())
    {
        name->SetText(record != nullptr ? record->name : std::string());
    }
    if (Platform::Text* cost = _tmpCost.Get())
    {
        cost->SetText(record != nullptr ? std::to_string(record->cost) : std::string());
    }
}

} // namespace Vantrel::UI::Sample
