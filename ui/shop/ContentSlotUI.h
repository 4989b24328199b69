#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>

namespace Vantrel::UI
{

// Draws one content of a reward: its icon from the content table and its amount through a composite format
// ("{0}" unless the prefab gives another). The kinds that need more derive from it.
class ContentSlotUI : public Platform::Behaviour
{
public:
    // The icon of the content and the amount; a content the table lacks shows no icon and no amount.
    virtual void ShowContent(std::int32_t contentId, std::int32_t amount);
    // What the reward was converted into, after ShowContent: here it replaces the shown content.
    virtual void OnConverted(std::int32_t contentId, std::int32_t amount);

    // The format with the amount in place of every "{0}".
    std::string FormatAmount(std::int32_t amount) const;

protected:
    Platform::Image* Icon() const { return _imgIcon.Get(); }
    Platform::Text* AmountText() const { return _txtAmount.Get(); }

private:
    Platform::Ref<Platform::Image> _imgIcon;
    VANTREL_FIELD(ContentSlotUI, _imgIcon);
    Platform::Ref<Platform::Text> _txtAmount;
    VANTREL_FIELD(ContentSlotUI, _txtAmount);
    std::string _amountFormat = "{0}";
    VANTREL_FIELD(ContentSlotUI, _amountFormat);
};

} // namespace Vantrel::UI
