/*
 * Waits for a runner inside the point to face its side, then fires the runner's wire.
 * OnTriggerEnter records the runner under its collider's object, OnTriggerStay tests the facing on
 * each call and removes the entry when it fires, and OnTriggerExit removes one that never fired.
 * All three act only on the server while the point is enabled, which OnEvent decides.
 */
#include "levelobjects/area/VTWirePoint.h"

#include "hero/VTNetworkObjectController.h"
#include "hero/movement/HeroMovementController.h"
#include "levelobjects/area/AreaTouch.h"
#include "platform/physics/Collider.h"
#include "platform/toolkit/EventBus.h"

#include <cmath>

namespace Vantrel::Engine::LevelObjects
{

// Entries, session, counter and enabled flag start fresh; only the asset's fields and the
// direction carry over.
VTWirePoint::VTWirePoint(const VTWirePoint& other)
    : Cloneable(other), IGridObject(),
      IInteractionObject(), Platform::ITriggerHandler(), Platform::EventListener<GamePhaseChangedEvent>(),
      _grid(other._grid), _icon(other._icon), _direction(other._direction)
{
}

VTWirePoint::~VTWirePoint()
{
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
}

void VTWirePoint::OnEnable()
{
    Platform::EventBus::Register<GamePhaseChangedEvent>(*this);
}

void VTWirePoint::OnDisable()
{
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
}

void VTWirePoint::SetData(const WirePointSave& save)
{
    _direction = save.Direction;
    if (Platform::Transform* icon = _icon.Get())
    {
        Platform::Vector3 scale = icon->LocalScale();
        // Taking the absolute value first makes repeated calls harmless: 0.5 set to Left twice
        // stays -0.5, and Right brings back 0.5.
        scale.x = _direction == WirePointDirection::Left ? -std::fabs(scale.x) : std::fabs(scale.x);
        icon->SetLocalScale(scale);
    }
}

void VTWirePoint::OnEvent(const GamePhaseChangedEvent& event)
{
    if (!AreaTouch::Concerns(event, _runner.Get()))
    {
        return;
    }
    if (event.Phase == GamePhase::Running)
    {
        _isWirePointEnabled = true;
    }
    else if (event.Phase == GamePhase::RoundResult)
    {
        _isWirePointEnabled = false;
        // Once disabled, the point ignores exits, so entries left here would survive into the next
        // start.
        _enteredObjects.clear();
    }
}

bool VTWirePoint::Acts() const
{
    return _isWirePointEnabled && AreaTouch::IsServer(_runner.Get());
}

// Input wins over the body: an x of -0.3 means left even if the body looks right. With neither
// available the result is 0, which matches no side and fires nothing.
float VTWirePoint::FacingOf(const VTNetworkObjectController& runner)
{
    const HeroMovementController* movement = runner.NetworkCC();
    const float input = movement != nullptr && movement->HasState() ? movement->InputDirection.Get().x : 0.0f;
    if (input != 0.0f)
    {
        return input;
    }
    const Platform::Transform* body = runner.EffectTransform();
    return body != nullptr ? body->Forward().x : 0.0f;
}

void VTWirePoint::OnTriggerEnter(Platform::Collider& other)
{
    if (!Acts())
    {
        return;
    }
    if (VTNetworkObjectController* runner = AreaTouch::RunnerOf(other, _runner.Get()))
    {
        _enteredObjects[&other.gameObject()] = Platform::Ref<VTNetworkObjectController>(*runner);
    }
}

void VTWirePoint::OnTriggerStay(Platform::Collider& other)
{
    if (!Acts())
    {
        return;
    }
    const auto entered = _enteredObjects.find(&other.gameObject());
    if (entered == _enteredObjects.end())
    {
        return;
    }
    VTNetworkObjectController* runner = entered->second.Get();
    // The runner is gone, so its entry is dropped.
    if (runner == nullptr)
    {
        _enteredObjects.erase(entered);
        return;
    }
    const float facing = FacingOf(*runner);
    const bool faces = (facing < 0.0f && _direction == WirePointDirection::Left) ||
                       (facing > 0.0f && _direction == WirePointDirection::Right);
    // Until this holds the entry stays, so a runner that turns round inside the point still fires.
    if (faces)
    {
        // Erased before the shot, so further stay calls find no entry and the wire fires once per
        // entry.
        _enteredObjects.erase(entered);
        ++_wiresShot;
        runner->ShootWire();
    }
}

void VTWirePoint::OnTriggerExit(Platform::Collider& other)
{
    if (Acts())
    {
        // The pointer serves only as a key and is not dereferenced through the map.
        _enteredObjects.erase(&other.gameObject());
    }
}

} // namespace Vantrel::Engine::LevelObjects
