/*
 * Switches a canvas from bus events that the peer accepts. Only the canvas is turned off, not the
 * object, so the overlay stays registered and can hear the next event.
 */
#include "ui/hud/SpectatorUI.h"

#include "platform/toolkit/EventBus.h"

namespace Vantrel::UI
{

SpectatorUI::SpectatorUI(const SpectatorUI& other)
    : Cloneable(other), EventListener<SpectatorUIEvent>(other), _canvas(other._canvas)
{
}

void SpectatorUI::Awake()
{
    _peer.Take();
    // Nobody watches before a death.
    if (Platform::Canvas* canvas = _canvas.Get())
    {
        canvas->SetEnabled(false);
    }
}

void SpectatorUI::OnEnable()
{
    Platform::EventBus::Register<SpectatorUIEvent>(*this);
}

void SpectatorUI::OnDisable()
{
    Platform::EventBus::Unregister<SpectatorUIEvent>(*this);
}

void SpectatorUI::OnEvent(const SpectatorUIEvent& e)
{
    if (!_peer.Accepts(e.Source))
    {
        return;
    }
    if (Platform::Canvas* canvas = _canvas.Get())
    {
        // Any type other than Dead turns the canvas off, and a repeated event changes nothing.
        canvas->SetEnabled(e.EventType == SpectatorUIEvent::E::Dead);
    }
}

} // namespace Vantrel::UI
