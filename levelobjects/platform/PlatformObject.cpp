/*
 * Keeps the set of players riding a platform and moves them along with its rail. Stepping on or
 * off only notifies the manager, on the server; the set itself changes through SetPlayerParent and
 * ForgetRider. Both end in UpdateRide, which adds the platform to the runner's movement or takes
 * it off. While it is added, MoveRider shifts the rider by the rail's travel over one tick.
 */
#include "levelobjects/platform/PlatformObject.h"

#include "framework/debug/DebugPrint.h"
#include "hero/VTNetworkObjectController.h"
#include "hero/movement/HeroMovementController.h"
#include "levelobjects/platform/PlatformObjectManager.h"
#include "levelobjects/platform/RiderLookup.h"

namespace Vantrel::Engine
{

PlatformObject::~PlatformObject() = default;

void PlatformObject::SetPlatformManager(LevelObjects::IPlatformObjects* manager)
{
    // A manager of another type becomes null here, after which stepping on or off has no effect.
    _platformObjectManager = dynamic_cast<PlatformObjectManager*>(manager);
}

bool PlatformObject::IsServer() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    return runner != nullptr && runner->IsServer();
}

void PlatformObject::ResetPlatform()
{
    // Riders returns a copy of the keys, which lets ForgetRider erase from the map during the
    // loop.
    for (const Platform::Net::PlayerRef player : Riders())
    {
        ForgetRider(player);
    }
}

void PlatformObject::FixedUpdateFromRail(const Platform::Vector3& position)
{
    _fixedPosition = position;
    transform().SetPosition(position);
}

void PlatformObject::RenderFromRail(const Platform::Vector3& position)
{
    if (Platform::Transform* target = _renderTarget.Get())
    {
        target->SetPosition(position);
    }
}

void PlatformObject::AddNetworkObjectController(VTNetworkObjectController& controller)
{
    PlatformObjectManager* manager = PlatformManager();
    // The rider is not recorded here. That waits for SetPlayerParent, so the server's set changes
    // by the same path as that of the other peers.
    if (manager != nullptr && IsServer())
    {
        manager->AddPlayer(_platformIndex, controller.PlayerRef());
    }
}

void PlatformObject::RemoveNetworkObjectController(VTNetworkObjectController& controller)
{
    PlatformObjectManager* manager = PlatformManager();
    if (manager != nullptr && IsServer())
    {
        manager->RemovePlayer(_platformIndex, controller.PlayerRef());
    }
}

void PlatformObject::SetPlayerParent(Platform::Net::PlayerRef player)
{
    // A repeated call for a current rider ends here, so the ride is not added to the movement a
    // second time.
    if (IsRider(player))
    {
        return;
    }
    VTNetworkObjectController* controller = RiderController(player);
    if (controller == nullptr)
    {
        return;
    }
    // Stored before UpdateRide, because MovesPlayer by default looks in this map to decide between
    // adding and removing the ride.
    _networkObjectControllers[player] = controller;
    UpdateRide(player, controller);
}

void PlatformObject::RemovePlayerParent(Platform::Net::PlayerRef player)
{
    ForgetRider(player);
}

void PlatformObject::ClearDeadPlayer(Platform::Net::PlayerRef player)
{
    ForgetRider(player);
}

std::vector<Platform::Net::PlayerRef> PlatformObject::Riders() const
{
    std::vector<Platform::Net::PlayerRef> riders;
    riders.reserve(_networkObjectControllers.size());
    for (const auto& [player, controller] : _networkObjectControllers)
    {
        riders.push_back(player);
    }
    return riders;
}

std::optional<Platform::Vector3> PlatformObject::RailPositionAt(Platform::Net::Tick tick) const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    if (!_railRoute || runner == nullptr)
    {
        return std::nullopt;
    }
    // Turns the tick into simulation seconds: at a DeltaTime of 0.02, tick 150 asks the route for
    // its place at 3 seconds.
    return _railRoute(static_cast<float>(tick.Raw) * runner->DeltaTime());
}

void PlatformObject::MoveRider(IRunnerMotion& motion, const IAgent* rider, Platform::Net::Tick tick)
{
    CarryOnRail(motion, rider, tick);
}

void PlatformObject::CarryOnRail(IRunnerMotion& motion, const IAgent* rider, Platform::Net::Tick tick)
{
    // Being in the set is not enough: a derived platform can leave a rider uncarried through
    // CarriesRider.
    if (rider == nullptr || !IsRider(rider->PlayerRef()) || !CarriesRider(rider->PlayerRef()))
    {
        return;
    }
    // Both places are computed from the route, not read from the transform, so the result does not
    // depend on where the platform stands now. With x at 4.0 for this tick and 3.9 for the one
    // before, the rider is carried by 0.1. If either place is missing, the rider is not carried.
    const std::optional<Platform::Vector3> now = RailPositionAt(tick);
    const std::optional<Platform::Vector3> before = RailPositionAt(Platform::Net::Tick(tick.Raw - 1));
    if (!now || !before)
    {
        return;
    }
    // The rail's manager puts the platform there next; the rider moves first, so the platform never runs
    // into it.
    motion.CarryBy(*now - *before);
}

VTNetworkObjectController* PlatformObject::RiderController(Platform::Net::PlayerRef player) const
{
    VTNetworkObjectController* controller = RiderLookup::Find(Runner(), player);
    if (controller == nullptr)
    {
        Core::DebugPrint::LogWarning("PlatformObject", "No runner of player " + player.ToString() + " on " +
                                                           gameObject().Name() + "; the call is skipped.");
    }
    return controller;
}

void PlatformObject::ForgetRider(Platform::Net::PlayerRef player)
{
    const auto found = _networkObjectControllers.find(player);
    if (found == _networkObjectControllers.end())
    {
        return;
    }
    // Taken out first, since the erase invalidates the iterator. The erase in turn comes before
    // UpdateRide, so that the default MovesPlayer answers false and the ride is removed.
    VTNetworkObjectController* controller = found->second.Get();
    _networkObjectControllers.erase(found);
    UpdateRide(player, controller);
}

void PlatformObject::UpdateRide(Platform::Net::PlayerRef player, VTNetworkObjectController* controller)
{
    HeroMovementController* movement = controller != nullptr ? controller->NetworkCC() : nullptr;
    if (movement == nullptr)
    {
        return;
    }
    // Asks MovesPlayer instead of IsRider, so a derived platform can move players by a rule of its
    // own.
    if (MovesPlayer(player))
    {
        movement->AddRide(*this);
    }
    else
    {
        movement->RemoveRide(*this);
    }
}

void PlatformObject::OnDestroy()
{
    // Each movement was given a reference to this platform, so the rides are taken off before it
    // goes. RemoveRide is called directly because the players are still in the map, and UpdateRide
    // would by default add the ride again.
    for (auto& [player, controller] : _networkObjectControllers)
    {
        if (VTNetworkObjectController* c = controller.Get(); c != nullptr && c->NetworkCC() != nullptr)
        {
            c->NetworkCC()->RemoveRide(*this);
        }
    }
    _networkObjectControllers.clear();
}

} // namespace Vantrel::Engine
