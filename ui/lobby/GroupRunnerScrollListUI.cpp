#include "ui/lobby/GroupRunnerScrollListUI.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollRect.h"

namespace Vantrel::UI::Lobby
{

void GroupRunnerScrollListUI::Awake()
{
    Platform::ScrollRect* scroll = gameObject().GetComponent<Platform::ScrollRect>();
    if (scroll == nullptr)
    {
        scroll = &gameObject().AddComponent<Platform::ScrollRect>();
        scroll->SetHorizontal(false);
    }
    if (Platform::RectTransform* content = _contentRect.Get())
    {
        scroll->SetContent(content);
    }
    VTScrollListUIBase::Awake();
}

std::unique_ptr<Platform::Component> GroupRunnerScrollListUI::Clone() const
{
    // The settings travel; the rows and their records are the copy's own once it builds itself.
    auto copy = std::make_unique<GroupRunnerScrollListUI>();
    CopyListSettingsTo(*copy);
    copy->_contentRect = _contentRect;
    return copy;
}

} // namespace Vantrel::UI::Lobby
