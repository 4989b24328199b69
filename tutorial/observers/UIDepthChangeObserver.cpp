/*
 * Takes the top screen from each depth change event and re-checks the conditions, listening from
 * construction until Dispose or destruction.
 */
#include "tutorial/observers/UIDepthChangeObserver.h"

#include "platform/toolkit/EventBus.h"

namespace Vantrel::Engine::Tutorial
{

UIDepthChangeObserver::UIDepthChangeObserver()
{
    Platform::EventBus::Register<UIDepthChangeEvent>(*this);
}

UIDepthChangeObserver::~UIDepthChangeObserver()
{
    Platform::EventBus::Unregister<UIDepthChangeEvent>(*this);
}

void UIDepthChangeObserver::Dispose()
{
    Platform::EventBus::Unregister<UIDepthChangeEvent>(*this);
    TutorialConditionObserver::Dispose();
}

void UIDepthChangeObserver::OnEvent(const UIDepthChangeEvent& event)
{
    // A null screen replaces the old one too, so conditions never see an outdated screen.
    _currentOpenedUI = event.CurrentUI;
    Notify();
}

} // namespace Vantrel::Engine::Tutorial
