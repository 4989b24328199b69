/*
 * Passes pointer calls on as events and makes hold reports by polling. A press sets the flag and
 * start time that LateUpdate tests; a release clears the flag, which ends the reports.
 */
#include "ui/hud/ClickHandler.h"

#include "platform/engine/Time.h"

namespace Vantrel::UI::Widgets
{

bool ClickHandler::HasListeners(const Platform::UIEvent<>& event)
{
    return event.GetPersistentEventCount() + event.ListenerCount() > 0;
}

void ClickHandler::OnPointerDown(Platform::PointerEventData& eventData)
{
    (void)eventData;
    _isPressed = true;
    // Back-dated by one interval so that the first hold report comes after this frame's updates.
    _holdStartTime = Platform::Time::RealtimeSinceStartup() - _intervalTime;
    PointerDown.Invoke();
}

void ClickHandler::OnPointerUp(Platform::PointerEventData& eventData)
{
    (void)eventData;
    _isPressed = false;
    PointerUp.Invoke();
}

void ClickHandler::OnPointerClick(Platform::PointerEventData& eventData)
{
    (void)eventData;
    PointerClick.Invoke();
}

void ClickHandler::OnDisable()
{
    PointerUp.Invoke();
}

void ClickHandler::LateUpdate()
{
    // The start time stands still while nobody listens, so a listener added late in a hold is
    // called on the next late update.
    if (!_isPressed || !HasListeners(PointerHold))
    {
        return;
    }
    const double now = Platform::Time::RealtimeSinceStartup();
    if (now - _holdStartTime >= _intervalTime)
    {
        // Restarting from now, not from the due time, prevents a burst after a slow frame: 0.35 s
        // at an interval of 0.1 gives one report, not three.
        _holdStartTime = now;
        PointerHold.Invoke();
    }
}

} // namespace Vantrel::UI::Widgets
