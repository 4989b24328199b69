/*
 * Throws runners upward by means of two trigger areas. The Register area keeps the list of runners
 * near the spring and launches those already on the ground, while the Touch area launches only
 * runners on that list. Both ways end in JumpController, which sets the vertical speed and forces
 * the jump. The list is emptied at the round's result.
 */
#include "levelobjects/spring/JumpSpring.h"

#include "hero/VTNetworkObjectController.h"
#include "hero/movement/HeroMovementController.h"
#include "match/core/hero/IRunnerMotion.h"
#include "platform/toolkit/EventBus.h"

#include <algorithm>

namespace Vantrel::Engine
{

// The list of runners and the recorded body are not copied: a copy starts with nobody registered
// and records its own parts.
JumpSpring::JumpSpring(const JumpSpring& other)
    : Cloneable(other), LevelObjects::IGridObject(),
      LevelObjects::IFromInteractionSave<UserLevelEditor::UserJumpSpringSave>(),
      Platform::EventListener<GamePhaseChangedEvent>(), _colliderParent(other._colliderParent),
      _spring(other._spring), _springBridge(other._springBridge), _springEnd(other._springEnd),
      _grid(other._grid), _velocity(other._velocity)
{
}

void JumpSpring::OnCloned(const Platform::CloneMap& map)
{
    PlatformObject::OnCloned(map);
    // Mapped references are what Awake must record; otherwise the copy's body would be built from
    // the source's transforms.
    _colliderParent = map.Map(_colliderParent);
    _spring = map.Map(_spring);
    _springBridge = map.Map(_springBridge);
    _springEnd = map.Map(_springEnd);
}

void JumpSpring::Awake()
{
    // The end goes in before the bridge, unlike the order in which the fields are declared.
    _body.Record(_colliderParent.Get(), _spring.Get(), _springEnd.Get(), _springBridge.Get(),
                 PlatformBody::kJumpSpring);
}

void JumpSpring::OnEnable()
{
    Platform::EventBus::Register<GamePhaseChangedEvent>(*this);
}

void JumpSpring::OnDisable()
{
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
}

void JumpSpring::SetUserData(const UserLevelEditor::UserJumpSpringSave& save)
{
    _velocity = save.Velocity;
    // The level data can arrive before Awake has run, and the parts must be recorded before Build
    // sets the length.
    if (!_body.IsRecorded())
    {
        Awake();
    }
    _body.Build(save.Length);
}

bool JumpSpring::IsRegistered(const VTNetworkObjectController& controller) const
{
    // Compares addresses; an empty reference never matches, since the argument is a live object.
    return std::any_of(_controllers.begin(), _controllers.end(),
                       [&](const Platform::Ref<VTNetworkObjectController>& c)
                       { return c.Get() == &controller; });
}

// A runner falling in is registered in the air without a launch and thrown when it reaches the
// Touch area. One that walks in on the ground is thrown as soon as it registers.
void JumpSpring::OnPlayerEnter(JumpSpringTriggerMode mode, VTNetworkObjectController& controller)
{
    if (mode == JumpSpringTriggerMode::Touch)
    {
        if (IsRegistered(controller))
        {
            JumpController(controller);
        }
        return;
    }
    if (IsRegistered(controller))
    {
        // A repeated entry adds no second reference and causes no second launch.
        return;
    }
    // Drops references that have become empty, so runners that vanished without an exit do not
    // pile up in the list.
    std::erase_if(_controllers, [](const Platform::Ref<VTNetworkObjectController>& c) { return !c; });
    _controllers.emplace_back(&controller);
    const HeroMovementController* movement = controller.NetworkCC();
    if (movement != nullptr && movement->IsGrounded.Get())
    {
        JumpController(controller);
    }
}

void JumpSpring::OnPlayerExit(JumpSpringTriggerMode mode, VTNetworkObjectController& controller)
{
    // Leaving the Touch area changes nothing: the runner stays registered and can be thrown again
    // at its next touch.
    if (mode == JumpSpringTriggerMode::Register)
    {
        std::erase_if(_controllers, [&](const Platform::Ref<VTNetworkObjectController>& c)
                      { return !c || c.Get() == &controller; });
    }
}

void JumpSpring::JumpController(VTNetworkObjectController& controller)
{
    IRunnerMotion* motion = controller.Motion();
    // Keeps one jump from being boosted twice, as when a runner launched on registering meets the
    // Touch area while its state is still Jumping.
    if (motion == nullptr || controller.MovementState() == ObjectStates::MovementStates::Jumping)
    {
        return;
    }
    motion->SetVerticalSpeed(_velocity);
    controller.ForceJump();
}

void JumpSpring::OnEvent(const GamePhaseChangedEvent& event)
{
    if (event.Phase == GamePhase::RoundResult)
    {
        // A runner still standing in the area has to enter the Register area again before a touch
        // can throw it.
        _controllers.clear();
    }
}

} // namespace Vantrel::Engine
