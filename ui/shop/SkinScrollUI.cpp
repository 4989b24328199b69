/*
 * Prepares a horizontal scroll list at creation: it finds or adds the scroll view, hands it the
 * content and sets the orientation, all before the base class's Awake runs.
 */
#include "ui/shop/SkinScrollUI.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollRect.h"

namespace Vantrel::UI
{

void SkinScrollUI::Awake()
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
    SetOrientation(Core::UI::Orientation::Horizontal);
    VTScrollListUIBase::Awake();
}

} // namespace Vantrel::UI
