#pragma once

#include "framework/ui/VTScrollListUIBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <string>

namespace Vantrel::UI::Lobby::BattlePass
{

// The vertical list of the battle-pass missions page as its prefab describes it: the row prefab's address,
// the spacing and the moved content. It gives its object the scroll view it scrolls when the object has none.
class BattlePassMissionListUI final : public Core::UI::VTScrollListUIBase
{
public:
    void SetSlotTemplate(std::string address) { SetTemplateContentReference(std::move(address)); }
    void SetSpacing(float space) { SetContentSpace(space); }
    void SetContentRect(Platform::RectTransform* content)
    {
        _contentRect = Platform::Ref<Platform::RectTransform>(content);
    }

protected:
    void Awake() override;
    std::unique_ptr<Platform::Component> Clone() const override;

private:
    VANTREL_SETTER_FIELD(BattlePassMissionListUI, "slotTemplate", SetSlotTemplate);
    VANTREL_SETTER_FIELD(BattlePassMissionListUI, "contentSpace", SetSpacing);
    VANTREL_SETTER_FIELD(BattlePassMissionListUI, "content", SetContentRect);

    Platform::Ref<Platform::RectTransform> _contentRect;
};

} // namespace Vantrel::UI::Lobby::BattlePass
