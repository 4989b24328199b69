/*
 * Leaves the match on the exit button or on a tap, both through OnClickExit. Only the tap is held
 * back by the touch lock, which OnEnable restarts; the button works at once.
 */
#include "tutorial/ui/InGameTutorialCompleteUI.h"

#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tutorial/ui/InGameTutorialExit.h"

namespace Vantrel::UI::Tutorial
{

InGameTutorialCompleteUI::InGameTutorialCompleteUI(const InGameTutorialCompleteUI& other)
    : Cloneable(other), Core::IBaseUI(other), Platform::IPointerClickHandler(other), _btnExit(other._btnExit),
      _touchBlockInterval(other._touchBlockInterval), _layerType(other._layerType)
{
}

void InGameTutorialCompleteUI::Awake()
{
    if (Platform::Button* exit = _btnExit.Get())
    {
        exit->OnClick().AddListener([this] { OnClickExit(); });
    }
}

void InGameTutorialCompleteUI::OnLoad(Core::UILayerType layerType, Platform::GameObject& screenObject)
{
    Core::IBaseUI::OnLoad(layerType, screenObject);
    screenObject.SetActive(false);
}

void InGameTutorialCompleteUI::OnEnable()
{
    _lastOpenedTime = Platform::Time::TimeAsDouble();
}

void InGameTutorialCompleteUI::OnDestroy()
{
    if (Platform::Button* exit = _btnExit.Get())
    {
        exit->OnClick().RemoveAllListeners();
    }
}

Platform::Task<void> InGameTutorialCompleteUI::OnOpen()
{
    // OnLoad left the screen inactive, so it is activated before the one-frame wait.
    gameObject().SetActive(true);
    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
}

void InGameTutorialCompleteUI::OnPointerClick(Platform::PointerEventData&)
{
    // With the default 0.45 and an opening at 10.0, a tap at 10.3 is dropped and one at 10.5
    // leaves the match. This keeps a tap meant for the previous screen from closing this one.
    if (Platform::Time::TimeAsDouble() - _lastOpenedTime < _touchBlockInterval)
    {
        return;
    }
    OnClickExit();
}

void InGameTutorialCompleteUI::OnClickExit()
{
    InGameTutorialExit::LeaveMatch();
}

} // namespace Vantrel::UI::Tutorial
