/*
 * Declares a row for one record type, whose base template supplies the typed record that ApplyData
 * shows in three referenced widgets. Its size is set independently of the record, through the
 * preferredSize field.
 */
#pragma once

#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lobby/SampleVerticalSlotData.h"

#include <memory>

namespace Vantrel::UI::Sample
{

// A row of the sample's vertical list: the record's icon, name and cost (as a decimal number).
class SampleVerticalSlotUI final : public Core::UI::VTScrollSlotUIBase<SampleVerticalSlotData>
{
public:
    static constexpr const char* kSlotTemplateName = "ui/lobby/SampleVerticalSlotUI";

    // With no record the icon is cleared and both texts become empty; a cost of 0 still shows as
    // "0".
    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    void SetRowSize(const Platform::Vector2& size) { SetPreferredSize(size); }

private:
    // The name preferredSize leads to SetRowSize, so the value reaches the base directly and is
    // not kept in this class.
    VANTREL_SETTER_FIELD(SampleVerticalSlotUI, "preferredSize", SetRowSize);
    Platform::Ref<Platform::Image> _imageIcon;
    VANTREL_FIELD(SampleVerticalSlotUI, _imageIcon);
    Platform::Ref<Platform::Text> _tmpName;
    VANTREL_FIELD(SampleVerticalSlotUI, _tmpName);
    Platform::Ref<Platform::Text> _tmpCost;
    VANTREL_FIELD(SampleVerticalSlotUI, _tmpCost);
};

} // namespace Vantrel::UI::Sample
