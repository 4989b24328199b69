/*
 * Closes a configured target on a tap, at once or as the callback of a screen transition. Both
 * ways end in CloseNow, which looks the target up at that moment and chooses between the screen
 * manager and plain hiding.
 */
#include "ui/lobby/PopupCloser.h"

#include "framework/ui/IBaseUI.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/CloneMap.h"

#include <typeindex>

namespace Vantrel::UI::Lobby
{

PopupCloser::PopupCloser(const PopupCloser& other)
    : Cloneable(other), Platform::IPointerClickHandler(other), _uiToClose(other._uiToClose),
      _transitionWhileClose(other._transitionWhileClose)
{
}

void PopupCloser::OnCloned(const Platform::CloneMap& map)
{
    _uiToClose = map.Map(_uiToClose);
}

void PopupCloser::OnPointerClick(Platform::PointerEventData&)
{
    Close();
}

void PopupCloser::Close()
{
    if (_transitionWhileClose && Core::UIManager::HasInstance() &&
        Core::UIManager::Instance().HasScreenTransitionUI())
    {
        // The callback may run after this component is gone. It therefore captures a reference
        // that is checked at that time, not a bare this pointer.
        const Platform::Ref<PopupCloser> self(this);
        Core::UIManager::Instance().StartTransition(
            [self]
            {
                if (PopupCloser* closer = self.Get())
                {
                    closer->CloseNow();
                }
            });
        return;
    }
    // Without a transition overlay the close is not lost: it runs at once.
    CloseNow();
}

void PopupCloser::CloseNow()
{
    Platform::GameObject* target = _uiToClose.Get();
    if (target == nullptr)
    {
        return;
    }
    if (Core::IBaseUI* screen = target->GetComponent<Core::IBaseUI>();
        screen != nullptr && Core::UIManager::HasInstance())
    {
        // typeid on the dereferenced interface gives the class of the actual object, which is the
        // key the manager closes by, not IBaseUI.
        Core::UIManager::Instance().CloseUI(std::type_index(typeid(*screen)));
        return;
    }
    target->SetActive(false);
}

} // namespace Vantrel::UI::Lobby
