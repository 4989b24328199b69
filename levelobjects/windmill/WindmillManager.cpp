/*
 * Applies phase changes, deaths and ticks to every registered windmill. Windmills join through
 * AddWindmill and leave through Remove, and TickStep advances their timers. _enteredPhase
 * remembers the last phase taken so that each entry acts once.
 */
#include "levelobjects/windmill/WindmillManager.h"

#include "hero/VTNetworkObjectController.h"
#include "match/core/skills/AgentManager.h"

namespace Vantrel::Engine::LevelObjects
{

void WindmillManager::AddWindmill(Windmill& windmill)
{
    if (_windmills.IndexOf(windmill) < 0)
    {
        _windmills.Register(windmill);
    }
}

void WindmillManager::Remove(Windmill& windmill)
{
    const int index = _windmills.IndexOf(windmill);
    if (index >= 0)
    {
        _windmills.Remove(index);
    }
}

void WindmillManager::OnEvent(const GamePhaseChangedEvent& event)
{
    // A repeated Running event would otherwise call EnableWindmill again and restart the loop
    // delay of windmills already counting down.
    if (!IsListening() || (event.Source != nullptr && event.Source != Runner()) ||
        event.Phase == _enteredPhase)
    {
        return;
    }
    // Phases that do nothing below are stored too, so a later return to Running counts as a new
    // entry.
    _enteredPhase = event.Phase;
    if (event.Phase == GamePhase::Running)
    {
        _windmills.ForEach([](Windmill& windmill, int) { windmill.EnableWindmill(); });
    }
    else if (event.Phase == GamePhase::RoundResult || event.Phase == GamePhase::GameResult)
    {
        _windmills.ForEach([](Windmill& windmill, int) { windmill.InitializeWindmill(); });
    }
}

void WindmillManager::OnEvent(const PlatformObjectEvent& event)
{
    if (!IsListening())
    {
        return;
    }
    if (event.EventType == PlatformObjectEvent::E::AllDead)
    {
        _windmills.ForEach(
            [](Windmill& windmill, int)
            {
                // The reset comes first because it disables the windmill; enabling afterwards
                // starts a fresh loop delay.
                windmill.InitializeWindmill();
                windmill.EnableWindmill();
            });
        return;
    }
    auto* controller = dynamic_cast<VTNetworkObjectController*>(AgentManager::Get(event.PlayerRef));
    // The cast gives null when no agent is found or it is of another type, and then no list
    // changes.
    if (controller != nullptr)
    {
        _windmills.ForEach([&](Windmill& windmill, int) { windmill.RemoveAgent(*controller); });
    }
}

void WindmillManager::TickStep()
{
    _windmills.ForEach([](Windmill& windmill, int) { windmill.UpdateWindmill(); });
}

} // namespace Vantrel::Engine::LevelObjects
