/*
 * Lets single runners pass through a platform by switching the collision between its solid
 * collider and their character controllers. On the server the trigger callbacks only raise an
 * event; the collision changes later, when DisableCollider or EnableCollider is called for the
 * player. The map of passing controllers links both halves: it tells the trigger callbacks who is
 * already passing, and it remembers which controller has to collide again. SetUserData shapes the
 * platform from its record, and Initialize must have run before the trigger callbacks raise
 * anything.
 */
#include "levelobjects/oneway/OneWayPlatform.h"

#include "framework/debug/DebugPrint.h"
#include "hero/VTNetworkObjectController.h"
#include "hero/movement/HeroMovementController.h"
#include "levelobjects/oneway/OneWayPlatformEvent.h"
#include "levelobjects/platform/PlatformObjectTrigger.h"
#include "levelobjects/platform/RiderLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Physics.h"
#include <cstdint>

namespace Vantrel::Engine
{

// The recorded body, start cell, spawned flag and passing runners are not taken over: a copy
// starts inactive, with nobody passing.
OneWayPlatform::OneWayPlatform(const OneWayPlatform& other)
    : Cloneable(other), LevelObjects::IGridObject(),
      LevelObjects::IFromInteractionSave<UserLevelEditor::UserOneWayPlatformSave>(),
      Platform::ITriggerHandler(), _platformCollider(other._platformCollider),
      _triggerCollider(other._triggerCollider), _pivot(other._pivot), _platform(other._platform),
      _platformBridge(other._platformBridge), _platformEnd(other._platformEnd), _grid(other._grid)
{
}

void OneWayPlatform::OnCloned(const Platform::CloneMap& map)
{
    PlatformObject::OnCloned(map);
    // Until they are mapped, the copied references still point to the parts of the original.
    _platformCollider = map.Map(_platformCollider);
    _triggerCollider = map.Map(_triggerCollider);
    _pivot = map.Map(_pivot);
    _platform = map.Map(_platform);
    _platformBridge = map.Map(_platformBridge);
    _platformEnd = map.Map(_platformEnd);
}

void OneWayPlatform::Awake()
{
    _body.Record(_pivot.Get(), _platform.Get(), _platformEnd.Get(), _platformBridge.Get(),
                 PlatformBody::kOneWayPlatform);
}

void OneWayPlatform::SetUserData(const UserLevelEditor::UserOneWayPlatformSave& save)
{
    _startGrid = save.Grid ? Platform::Vector2Int(*save.Grid) : Platform::Vector2Int();
    // The record can arrive before Awake has run, and Build needs the recorded parts.
    if (!_body.IsRecorded())
    {
        Awake();
    }
    _body.Build(save.Length);
    if (Platform::BoxCollider* area = _triggerCollider.Get())
    {
        const Platform::Vector3 size = area->Size();
        // The width along x is the length plus two: a Length of 3 gives 5. It is set from the
        // record and not from the old size, so a repeated call does not widen the area further.
        // The sum is made in 64 bits so that a very large Length does not overflow.
        area->SetSize(Platform::Vector3(static_cast<float>(static_cast<std::int64_t>(save.Length) + 2),
                                        size.y, size.z));
    }
}

void OneWayPlatform::Initialize()
{
    _isSpawned = true;
    for (auto& [player, controller] : _controllersOnTrigger)
    {
        Restore(controller.Get());
    }
    _controllersOnTrigger.clear();
}

void OneWayPlatform::DisableCollider(Platform::Net::PlayerRef player)
{
    // A repeated call for a passing player changes nothing and keeps the controller stored first.
    if (IsPassing(player))
    {
        return;
    }
    VTNetworkObjectController* runner = RiderLookup::Find(Runner(), player);
    HeroMovementController* movement = runner != nullptr ? runner->NetworkCC() : nullptr;
    Platform::CharacterController* controller = movement != nullptr ? movement->Controller() : nullptr;
    Platform::BoxCollider* solid = _platformCollider.Get();
    if (controller == nullptr || solid == nullptr)
    {
        // Nothing is stored here, so the player does not count as passing and a later
        // EnableCollider returns at once.
        Core::DebugPrint::LogWarning("OneWayPlatform", "No runner of player " + player.ToString() + " on " +
                                                           gameObject().Name() + "; the call is skipped.");
        return;
    }
    Platform::Physics::IgnoreCollision(*solid, *controller, true);
    _controllersOnTrigger[player] = controller;
}

void OneWayPlatform::EnableCollider(Platform::Net::PlayerRef player)
{
    const auto found = _controllersOnTrigger.find(player);
    if (found == _controllersOnTrigger.end())
    {
        return;
    }
    // Uses the stored controller, not a new lookup, so the collision returns even if the player's
    // runner can no longer be found.
    Restore(found->second.Get());
    _controllersOnTrigger.erase(found);
}

void OneWayPlatform::Restore(Platform::CharacterController* controller)
{
    Platform::BoxCollider* solid = _platformCollider.Get();
    // If either collider is gone, there is no pair left to restore.
    if (controller != nullptr && solid != nullptr)
    {
        Platform::Physics::IgnoreCollision(*solid, *controller, false);
    }
}

void OneWayPlatform::OnTriggerEnter(Platform::Collider& other)
{
    VTNetworkObjectController* runner = PlatformObjectTrigger::RunnerOf(other);
    // A runner that already passes raises no second TriggerIn.
    if (!_isSpawned || !IsServer() || runner == nullptr || IsPassing(runner->PlayerRef()))
    {
        return;
    }
    OneWayPlatformEvent::Trigger(OneWayPlatformEvent::E::TriggerIn, _startGrid, runner->PlayerRef());
}

void OneWayPlatform::OnTriggerExit(Platform::Collider& other)
{
    VTNetworkObjectController* runner = PlatformObjectTrigger::RunnerOf(other);
    // The reverse test of entering: only a runner whose pass-through took effect here raises
    // TriggerOut.
    if (!_isSpawned || !IsServer() || runner == nullptr || !IsPassing(runner->PlayerRef()))
    {
        return;
    }
    OneWayPlatformEvent::Trigger(OneWayPlatformEvent::E::TriggerOut, _startGrid, runner->PlayerRef());
}

void OneWayPlatform::OnDestroy()
{
    // The collisions are restored while the references are still held, before the map is emptied
    // and the base class cleans up.
    for (auto& [player, controller] : _controllersOnTrigger)
    {
        Restore(controller.Get());
    }
    _controllersOnTrigger.clear();
    PlatformObject::OnDestroy();
}

} // namespace Vantrel::Engine
