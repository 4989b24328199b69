/*
 * Pushes runners and effects along a belt and keeps the records that decide who is pushed. A
 * runner's entry or exit goes from the server's trigger call to the manager, and comes back
 * through SetPlayerParent or RemovePlayerParent; MoveRider then reads the riders and after-push
 * timers in the runner's tick. Effects take a shorter way: they are listed here directly and moved
 * by UpdateConveyorBelt. Both use PushPerTick, and both stand still while the belt is not started.
 */
#include "levelobjects/belt/ConveyorBelt.h"

#include "hero/VTNetworkObjectController.h"
#include "hero/movement/HeroMovementController.h"
#include "levelobjects/belt/ConveyorBeltManager.h"
#include "levelobjects/platform/PlatformObjectManager.h"
#include "platform/net/NetworkObject.h"
#include "platform/physics/CharacterController.h"
#include "skills/effect/VTNetworkEffect.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Engine
{

// The index, manager, enabled flag, timers, effects and recorded body are not copied. A copy
// therefore starts stopped with index -1 and has to be registered with a manager for itself.
ConveyorBelt::ConveyorBelt(const ConveyorBelt& other)
    : Cloneable(other), LevelObjects::IGridObject(),
      LevelObjects::IFromInteractionSave<UserLevelEditor::UserConveyorBeltSave>(),
      _colliderParent(other._colliderParent), _triggerArea(other._triggerArea), _belt(other._belt),
      _beltBridge(other._beltBridge), _beltEnd(other._beltEnd), _grid(other._grid), _speed(other._speed),
      _direction(other._direction)
{
}

// The copy constructor took over references to the source's parts. They are mapped here so that
// building this belt works on its own parts.
void ConveyorBelt::OnCloned(const Platform::CloneMap& map)
{
    PlatformObject::OnCloned(map);
    _colliderParent = map.Map(_colliderParent);
    _triggerArea = map.Map(_triggerArea);
    _belt = map.Map(_belt);
    _beltBridge = map.Map(_beltBridge);
    _beltEnd = map.Map(_beltEnd);
}

void ConveyorBelt::Awake()
{
    _body.Record(_colliderParent.Get(), _belt.Get(), _beltEnd.Get(), _beltBridge.Get(), PlatformBody::kBelt);
}

void ConveyorBelt::SetManager(ConveyorBeltManager* manager)
{
    _conveyorBeltManager = manager;
}

void ConveyorBelt::SetUserData(const UserLevelEditor::UserConveyorBeltSave& save)
{
    _speed = save.Speed;
    _direction = save.Direction;
    // The save may be applied before Awake has run; the parts are then recorded here, ahead of
    // Build.
    if (!_body.IsRecorded())
    {
        Awake();
    }
    _body.Build(save.Length);
    if (Platform::BoxCollider* trigger = _triggerArea.Get())
    {
        // Under a parent scaled by the length the area is TriggerWidthExtender wider than the belt; a belt
        // without length keeps a finite area.
        const float length = static_cast<float>(std::max(save.Length, 1));
        // Length 3 gives a local width of 1.1, which is 3.3 cells after scaling; a length of 0
        // counts as 1 and gives 1.3.
        trigger->SetSize(Platform::Vector3(1.0f + TriggerWidthExtender / length, 1.0f, 1.0f));
    }
    Platform::Transform* belt = _belt.Get();
    if (belt == nullptr)
    {
        return;
    }
    const float middle = static_cast<float>(_body.MiddleCount(save.Length));
    if (_direction == ConveyorBeltDirection::Right)
    {
        belt->SetLocalScale(Platform::Vector3(1.0f, 1.0f, 1.0f));
        // The belt part moves back by half of the middle cells: 4 of them give -2 here, and +2 for
        // Left, where the x scale of -1 mirrors the part.
        belt->SetLocalPosition(_body.BodyPosition() + Platform::Vector3(middle * -0.5f, 0.0f, 0.0f));
    }
    else if (_direction == ConveyorBeltDirection::Left)
    {
        belt->SetLocalScale(Platform::Vector3(-1.0f, 1.0f, 1.0f));
        belt->SetLocalPosition(_body.BodyPosition() + Platform::Vector3(middle * 0.5f, 0.0f, 0.0f));
    }
}

// While the flag is off, MoveRider applies no push, but the ticks of a running after-push go on
// passing. If the belt starts again before the timer's end, the rest of the fade is still applied.
void ConveyorBelt::ResetConveyorBelt()
{
    ResetPlatform();
    _networkEffects.clear();
    _isConveyorBeltEnabled = false;
}

namespace
{
// An effect without a network object counts as not spawned.
bool IsSpawnedEffect(const VTNetworkEffect& effect)
{
    const Platform::Net::NetworkObject* object = effect.Object();
    return object != nullptr && object->IsSpawned();
}
} // namespace

// A second entry for the same effect would move it twice per tick, so a listed one is not added
// again.
void ConveyorBelt::AddNetworkEffect(VTNetworkEffect& effect)
{
    const bool listed =
        std::any_of(_networkEffects.begin(), _networkEffects.end(),
                    [&](const Platform::Ref<VTNetworkEffect>& e) { return e.Get() == &effect; });
    if (_isConveyorBeltEnabled && !listed && IsSpawnedEffect(effect) && effect.IsAffectedByPlatformObject())
    {
        _networkEffects.emplace_back(&effect);
    }
}

void ConveyorBelt::RemoveNetworkEffect(VTNetworkEffect& effect)
{
    std::erase_if(_networkEffects,
                  [&](const Platform::Ref<VTNetworkEffect>& e) { return e.Get() == &effect; });
}

void ConveyorBelt::UpdateConveyorBelt()
{
    if (!_isConveyorBeltEnabled)
    {
        return;
    }
    // This has to come before the loop below, which uses each reference without a null check.
    std::erase_if(_networkEffects, [](const Platform::Ref<VTNetworkEffect>& e)
                  { return e.Get() == nullptr || !IsSpawnedEffect(*e.Get()); });
    const Platform::Vector3 push = PushPerTick();
    for (const Platform::Ref<VTNetworkEffect>& effect : _networkEffects)
    {
        effect.Get()->MoveNetworkPosition(push);
    }
}

// Speed 2 to the left with ticks of 0.02 s gives x = -0.04. Without a runner the duration is 0 and
// so is the push.
Platform::Vector3 ConveyorBelt::PushPerTick() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    const float dt = runner != nullptr ? runner->DeltaTime() : 0.0f;
    float unit = 0.0f;
    if (_direction == ConveyorBeltDirection::Left)
    {
        unit = -1.0f;
    }
    else if (_direction == ConveyorBeltDirection::Right)
    {
        unit = 1.0f;
    }
    return Platform::Vector3(unit * _speed * dt, 0.0f, 0.0f);
}

// Both ends of the window are excluded. After leaving at tick 100 with 0.02 s ticks, the window
// ends at 125: tick 101 gives 2 * 24 * 0.02 = 0.96, tick 124 gives 0.04, and ticks 100 and 125
// give 0.
float ConveyorBelt::AfterPushFactor(Platform::Net::PlayerRef player, Platform::Net::Tick tick) const
{
    const auto found = _accelerateTargetTimers.find(player);
    const Platform::Net::NetworkRunner* runner = Runner();
    if (found == _accelerateTargetTimers.end() || runner == nullptr || tick.Raw <= found->second.From.Raw ||
        tick.Raw >= found->second.Until.Raw)
    {
        return 0.0f;
    }
    const float remaining = static_cast<float>(found->second.Until.Raw - tick.Raw) * runner->DeltaTime();
    // The factor stays below 1 because AccelerationDuration is 0.5 s; changing that constant means
    // changing this multiplier with it.
    return 2.0f * remaining;
}

// Nothing is recorded on the belt here: the ride begins when the manager's call reaches
// SetPlayerParent. A belt on a rail also reports the runner to the platform manager, under its
// platform index.
void ConveyorBelt::AddNetworkObjectController(VTNetworkObjectController& controller)
{
    if (!_isConveyorBeltEnabled || !IsServer() || controller.State() == NetState::Dead)
    {
        return;
    }
    if (ConveyorBeltManager* manager = _conveyorBeltManager.Get())
    {
        manager->AddPlayer(_beltIndex, controller.PlayerRef());
    }
    if (PlatformObjectManager* platforms = PlatformManager())
    {
        platforms->AddPlayer(PlatformIndex(), controller.PlayerRef());
    }
}

// Unlike adding, this tests neither the enabled flag nor the runner's state, so a dead runner or
// one on a stopped belt can still be let go.
void ConveyorBelt::RemoveNetworkObjectController(VTNetworkObjectController& controller)
{
    if (!IsServer())
    {
        return;
    }
    if (ConveyorBeltManager* manager = _conveyorBeltManager.Get())
    {
        manager->RemovePlayer(_beltIndex, controller.PlayerRef());
    }
    if (PlatformObjectManager* platforms = PlatformManager())
    {
        platforms->RemovePlayer(PlatformIndex(), controller.PlayerRef());
    }
}

void ConveyorBelt::SetPlayerParent(Platform::Net::PlayerRef player)
{
    if (IsRider(player))
    {
        return;
    }
    // Stepping back on ends the fade of the last ride; otherwise MoveRider would add it to the
    // full push.
    _accelerateTargetTimers.erase(player);
    PlatformObject::SetPlayerParent(player);
}

void ConveyorBelt::RemovePlayerParent(Platform::Net::PlayerRef player)
{
    const Platform::Net::NetworkRunner* runner = Runner();
    RemovePlayerParent(player, runner != nullptr ? runner->Tick() : Platform::Net::Tick());
}

void ConveyorBelt::RemovePlayerParent(Platform::Net::PlayerRef player, Platform::Net::Tick left)
{
    // A belt on a rail gives no after-push: the rail's carrying ends with the ride (on every peer alike).
    const Platform::Net::NetworkRunner* runner = Runner();
    // A timer already present is kept, so a repeated leave does not start the fade over.
    if (!_accelerateTargetTimers.contains(player) && PlatformManager() == nullptr && runner != nullptr)
    {
        // Rounds up to whole ticks: at 0.03 s per tick, 16.67 becomes 17. The small subtraction
        // keeps a quotient that float error lifts just above a whole number from gaining a tick.
        const int ticks = static_cast<int>(std::ceil(AccelerationDuration / runner->DeltaTime() - 1e-4f));
        _accelerateTargetTimers[player] = AfterPush{left, Platform::Net::Tick(left.Raw + ticks)};
    }
    // The timer is entered before the rider is forgotten, so MovesPlayer goes on answering true
    // for a player who has just been given an after-push.
    if (IsRider(player))
    {
        ForgetRider(player);
    }
    else if (VTNetworkObjectController* runnerOfPlayer = RiderController(player))
    {
        UpdateRide(player, runnerOfPlayer);
    }
}

// Starts no after-push, unlike RemovePlayerParent.
void ConveyorBelt::ClearDeadPlayer(Platform::Net::PlayerRef player)
{
    ForgetRider(player);
}

bool ConveyorBelt::MovesPlayer(Platform::Net::PlayerRef player) const
{
    return IsRider(player) || _accelerateTargetTimers.contains(player);
}

void ConveyorBelt::MoveRider(IRunnerMotion& motion, const IAgent* rider, Platform::Net::Tick tick)
{
    // The rail carries its rider even while the belt itself is stopped, so this comes before the
    // check of the flag.
    CarryOnRail(motion, rider, tick);
    if (!_isConveyorBeltEnabled || rider == nullptr)
    {
        return;
    }
    const Platform::Net::PlayerRef player = rider->PlayerRef();
    const Platform::Vector3 push = PushPerTick();
    if (IsRider(player))
    {
        motion.PushThrough(push);
    }
    if (const float factor = AfterPushFactor(player, tick); factor > 0.0f)
    {
        motion.PushThrough(push * factor);
    }
}

} // namespace Vantrel::Engine
