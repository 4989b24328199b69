/*
 * Turns accepted bus events into calls on the race-position strip and opens the settings screen
 * from a button. Both the bus registration and the click listener last from enable to disable, so
 * each enable adds them afresh.
 */
#include "ui/hud/TopBarUI.h"

#include "framework/ui/UIManager.h"
#include "platform/toolkit/EventBus.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "ui/hud/InGameSettingUI.h"
#include "ui/hud/RacePositionUI.h"

namespace Vantrel::UI
{

TopBarUI::TopBarUI(const TopBarUI& other)
    : Cloneable(other), EventListener(other), _racePositionUI(other._racePositionUI),
      _buttonSetting(other._buttonSetting)
{
}

void TopBarUI::OnEnable()
{
    Platform::EventBus::Register<TobBarUIEvent>(*this);
    if (Platform::Button* settings = _buttonSetting.Get())
    {
        // The listener captures nothing and looks the manager up at the click, so it holds no
        // pointer to the bar or to a screen manager.
        settings->OnClick().AddListener(
            []
            {
                if (Core::UIManager* screens = Core::UIManager::Current())
                {
                    screens->OpenUI<InGameSettingUI>();
                }
            });
    }
    if (RacePositionUI* strip = _racePositionUI.Get())
    {
        // Events raised while the bar was disabled did not reach it, so the strip is refilled
        // here.
        strip->UpdatePlayer();
    }
}

void TopBarUI::OnDisable()
{
    Platform::EventBus::Unregister<TobBarUIEvent>(*this);
    if (Platform::Button* settings = _buttonSetting.Get())
    {
        // Removes every listener of the button, including any added elsewhere; without it, each
        // enable would add another and one click would open the screen repeatedly.
        settings->OnClick().RemoveAllListeners();
    }
}

void TopBarUI::OnEvent(const TobBarUIEvent& e)
{
    RacePositionUI* strip = _racePositionUI.Get();
    if (strip == nullptr || !_peer.Accepts(e.Source))
    {
        return;
    }
    switch (e.EventType)
    {
    case TobBarUIEvent::E::On:
        if (Platform::Canvas* canvas = strip->Canvas())
        {
            canvas->SetEnabled(true);
        }
        break;
    case TobBarUIEvent::E::Off:
        if (Platform::Canvas* canvas = strip->Canvas())
        {
            canvas->SetEnabled(false);
        }
        break;
    // The event's agent is not read: the whole strip is refilled whichever agent it names.
    case TobBarUIEvent::E::UpdatePlayer:
        strip->UpdatePlayer();
        break;
    case TobBarUIEvent::E::UpdateByLife:
        strip->UpdateOrderByLife();
        break;
    // Accepted, but changes nothing on the strip.
    case TobBarUIEvent::E::UpdateInputAgent:
        break;
    }
}

} // namespace Vantrel::UI
