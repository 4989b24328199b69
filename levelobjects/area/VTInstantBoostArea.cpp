/*
 * Switches a boost area on and off by phase events and starts a boost for a runner that enters
 * while it is on. The level record sets the object's rotation, and BoostAngle reads the rotation
 * back at each contact, so a later turn of the object changes the boost too.
 */
#include "levelobjects/area/VTInstantBoostArea.h"

#include "levelobjects/area/AreaTouch.h"
#include "match/core/hero/IAgent.h"
#include "match/core/items/boost/IBoostStarter.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/EventBus.h"

namespace Vantrel::Engine::LevelObjects
{

VTInstantBoostArea::~VTInstantBoostArea()
{
    // Keeps the event bus from holding a destroyed listener if OnDisable has not run.
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
}

void VTInstantBoostArea::OnEnable()
{
    Platform::EventBus::Register<GamePhaseChangedEvent>(*this);
}

void VTInstantBoostArea::OnDisable()
{
    // While unregistered, the area misses phase events and keeps its last on or off state.
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
}

void VTInstantBoostArea::SetUserData(const UserLevelEditor::UserInstantBoostSave& save)
{
    transform().SetEulerAngles(Platform::Vector3(0.0f, 0.0f, save.Angle));
}

float VTInstantBoostArea::BoostAngle() const
{
    // A z rotation of 90 gives 270, and 270 gives 450: the sum is not wrapped at 360.
    return transform().EulerAngles().z + AddAngleBoostEffect;
}

void VTInstantBoostArea::OnEvent(const GamePhaseChangedEvent& event)
{
    if (!AreaTouch::Concerns(event, _runner.Get()))
    {
        return;
    }
    // Phases other than these two leave the flag alone, so the area stays on through POTG.
    if (event.Phase == GamePhase::Running)
    {
        _isBoostAreaEnabled = true;
    }
    else if (event.Phase == GamePhase::RoundResult)
    {
        _isBoostAreaEnabled = false;
    }
}

void VTInstantBoostArea::OnTriggerEnter(Platform::Collider& other)
{
    const Platform::Net::NetworkRunner* session = _runner.Get();
    if (!_isBoostAreaEnabled || !AreaTouch::IsServer(session))
    {
        return;
    }
    IAgent* runner = AreaTouch::AgentOf(other, session);
    Item::IBoostStarter* boosts = Item::IBoostStarter::Instance();
    if (runner != nullptr && boosts != nullptr)
    {
        boosts->StartBoost(*runner, Item::BoostKindType::Instant, Platform::Vector3(), BoostAngle());
    }
}

} // namespace Vantrel::Engine::LevelObjects
