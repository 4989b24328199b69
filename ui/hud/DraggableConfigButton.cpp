/*
 * Finds which game button it stands for by comparing its cleaned object name with the input
 * manager's names, then sends that manager the dragged position. It does not move its own
 * rectangle here.
 */
#include "ui/hud/DraggableConfigButton.h"

#include "hero/layouts/VTInputManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/PointerEventData.h"

namespace Vantrel::UI
{

void DraggableConfigButton::Awake()
{
    _name = gameObject().Name();
    static constexpr std::string_view kCopy = "(Clone)";
    // Searches again after each removal, so a copy of a copy, "Jump(Clone)(Clone)", also ends as
    // "Jump".
    for (std::size_t at = _name.find(kCopy); at != std::string::npos; at = _name.find(kCopy))
    {
        _name.erase(at, kCopy.size());
    }
    // Null when the transform is not a RectTransform; OnDrag then does nothing.
    _rect = Platform::Ref<Platform::RectTransform>(dynamic_cast<Platform::RectTransform*>(&transform()));
}

void DraggableConfigButton::OnDrag(Platform::PointerEventData& eventData)
{
    const Platform::RectTransform* rect = _rect.Get();
    if (!eventData.Dragging() || rect == nullptr)
    {
        return;
    }
    for (int i = 0; i < Engine::VTInputManager::kButtonCount; ++i)
    {
        const auto button = static_cast<Engine::VTInputManager::InGameButtons>(i);
        if (Engine::VTInputManager::Name(button) == _name)
        {
            // From (100, 50), a pointer movement of (5, -3) asks for (105, 47).
            const Platform::Vector2 to = rect->AnchoredPosition() + eventData.Delta();
            Platform::PersistentSingleton<Engine::VTInputManager>::Instance().SetButtonPosition(button, to);
            return;
        }
    }
}

} // namespace Vantrel::UI
