/*
 * Computes where the middle of a list slot lies from the size of its own rect, asking the
 * subclass's GetUIElement for the element each time.
 */
#include "tutorial/ui/UITarget.h"

#include "framework/ui/ISlotUI.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Vantrel::UI::Tutorial
{

Platform::Vector2 UITarget::GetCenterPosition() const
{
    Platform::GameObject* element = GetUIElement();
    if (element == nullptr || element->GetComponent<Core::UI::ISlotUI>() == nullptr)
    {
        return {0.0f, 0.0f};
    }
    const auto* rect = element->GetComponent<Platform::RectTransform>();
    if (rect == nullptr)
    {
        return {0.0f, 0.0f};
    }
    const Platform::Rect area = rect->Rect();
    // A 200 by 80 slot gives (100, -40).
    return {area.width * 0.5f, area.height * -0.5f};
}

} // namespace Vantrel::UI::Tutorial
