/*
 * Declares a list row bound to one record type through its base template. ApplyData receives the
 * record by the general slot interface, while the row's size takes a separate path, from the
 * preferredSize field through SetRowSize.
 */
#pragma once

#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lobby/SampleHorizontalSlotData.h"

#include <memory>

namespace Vantrel::UI::Sample
{

// A row of the sample's horizontal list: the record's icon, name and cost (as a decimal number).
class SampleHorizontalSlotUI final : public Core::UI::VTScrollSlotUIBase<SampleHorizontalSlotData>
{
public:
    static constexpr const char* kSlotTemplateName = "ui/lobby/SampleHorizontalSlotUI";

    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    void SetRowSize(const Platform::Vector2& size) { SetPreferredSize(size); }

private:
    // Registers a setter instead of a member: no field here holds the size, so a preferredSize
    // value has to pass through SetPreferredSize.
    VANTREL_SETTER_FIELD(SampleHorizontalSlotUI, "preferredSize", SetRowSize);
    Platform::Ref<Platform::Image> _imageIcon;
    VANTREL_FIELD(SampleHorizontalSlotUI, _imageIcon);
    Platform::Ref<Platform::Text> _tmpName;
    VANTREL_FIELD(SampleHorizontalSlotUI, _tmpName);
    Platform::Ref<Platform::Text> _tmpCost;
    VANTREL_FIELD(SampleHorizontalSlotUI, _tmpCost);
};

} // namespace Vantrel::UI::Sample
