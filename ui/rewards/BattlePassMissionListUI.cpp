#include "ui/rewards/BattlePassMissionListUI.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollRect.h"

namespace Vantrel::UI::Lobby::BattlePass
{

void BattlePassMissionListUI::Awake()
{
    Platform::ScrollRect* scroll = gameObject().GetComponent<Platform::ScrollRect>();
    if (scroll == nullptr)
    {
        scroll = &gameObject().AddComponent<Platform::ScrollRect>();
    }
    if (Platform::RectTransform* content = _contentRect.Get())
    {
        scroll->SetContent(content);
    }
    SetOrientation(Core::UI::Orientation::Vertical);
    // The page loads the rows' template when it initialises.
    SetInitializeOnStart(false);
    VTScrollListUIBase::Awake();
}

std::unique_ptr<Platform::Component> BattlePassMissionListUI::Clone() const
{
    // The settings travel; the rows and their records are the copy's own once it builds itself.
    auto copy = std::make_unique<BattlePassMissionListUI>();
    CopyListSettingsTo(*copy);
    copy->_contentRect = _contentRect;
    return copy;
}

} // namespace Vantrel::UI::Lobby::BattlePass
