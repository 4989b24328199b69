#pragma once

#include "framework/ui/VTScrollListUIBase.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <string>

namespace Vantrel::UI::Lobby
{

// The recycled list of the lobby's friend, party and rank screens as their prefabs describe it: the row
// prefab's address and the spacing, over the scroll view the prefab puts on the same object. A prefab without
// a scroll view there gets a vertical one whose content is the "content" field. The rows run vertically
// unless the prefab's "orientation" says 1 (horizontal).
class GroupRunnerScrollListUI final : public Core::UI::VTScrollListUIBase
{
public:
    void SetSlotTemplate(std::string address) { SetTemplateContentReference(std::move(address)); }
    VANTREL_SETTER_FIELD(GroupRunnerScrollListUI, "slotTemplate", SetSlotTemplate);
    void SetSpacing(float space) { SetContentSpace(space); }
    VANTREL_SETTER_FIELD(GroupRunnerScrollListUI, "contentSpace", SetSpacing);
    void SetListOrientation(Core::UI::Orientation orientation) { SetOrientation(orientation); }
    VANTREL_SETTER_FIELD(GroupRunnerScrollListUI, "orientation", SetListOrientation);
    void SetContentRect(Platform::RectTransform* content)
    {
        _contentRect = Platform::Ref<Platform::RectTransform>(content);
    }
    VANTREL_SETTER_FIELD(GroupRunnerScrollListUI, "content", SetContentRect);

protected:
    void Awake() override;
    std::unique_ptr<Platform::Component> Clone() const override;

private:
    Platform::Ref<Platform::RectTransform> _contentRect;
};

} // namespace Vantrel::UI::Lobby
