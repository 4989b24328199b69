#pragma once

#include "framework/ui/VTScrollListUIBase.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace Vantrel::UI
{

// The skins list's horizontal scroll list as its prefab describes it: the row prefab's address, the spacing
// and the moved content. It gives its object the scroll view it scrolls when the object has none.
class SkinScrollUI final : public Core::UI::VTScrollListUIBase
{
public:
    void SetSlotTemplate(std::string address) { SetTemplateContentReference(std::move(address)); }
    VANTREL_SETTER_FIELD(SkinScrollUI, "slotTemplate", SetSlotTemplate);
    void SetSpacing(float space) { SetContentSpace(space); }
    VANTREL_SETTER_FIELD(SkinScrollUI, "contentSpace", SetSpacing);
    void SetContentRect(Platform::RectTransform* content)
    {
        _contentRect = Platform::Ref<Platform::RectTransform>(content);
    }
    VANTREL_SETTER_FIELD(SkinScrollUI, "content", SetContentRect);

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::RectTransform> _contentRect;
};

} // namespace Vantrel::UI
