#pragma once

#include "hero/movement/IPlatformRide.h"
#include "levelobjects/registry/IInteractionObject.h"
#include "levelobjects/registry/IRidablePlatform.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/Tick.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Vantrel::Engine
{

class PlatformObjectManager;
class VTNetworkObjectController;

// The base of the level objects runners stand on or ride. A platform the level puts on a rail is registered
// with the match's PlatformObjectManager, which tells every peer whom it carries; every peer then moves
// those riders itself by the distance the rail moved the platform, inside each rider's own tick (see
// IPlatformRide), with the platform's colliders placed at that tick first.
class PlatformObject : public Platform::Cloneable<PlatformObject, Platform::Behaviour>,
                       public LevelObjects::IInteractionObject,
                       public LevelObjects::IRidablePlatform,
                       public IPlatformRide
{
public:
    // The place the rail gives the platform at a simulation time (seconds); empty while no rail moves it.
    using RailRoute = std::function<std::optional<Platform::Vector3>(float time)>;

    PlatformObject() = default;
    PlatformObject(const PlatformObject& other)
        : Cloneable(other), LevelObjects::IInteractionObject(), LevelObjects::IRidablePlatform(),
          IPlatformRide(), _renderTarget(other._renderTarget)
    {
    }
    ~PlatformObject() override;

    void SetRunner(Platform::Net::NetworkRunner* session) override { _runner = session; }
    Platform::Net::NetworkRunner* Runner() const { return _runner.Get(); }
    void SetPlatformManager(LevelObjects::IPlatformObjects* manager) override;
    PlatformObjectManager* PlatformManager() const { return _platformObjectManager.Get(); }
    void SetPlatformIndex(int index) { _platformIndex = index; }
    int PlatformIndex() const { return _platformIndex; }

    // Lets every rider go.
    virtual void ResetPlatform();
    // The rail's place of this tick: the platform and its colliders move there.
    virtual void FixedUpdateFromRail(const Platform::Vector3& position);
    // The rail's place at the drawn time: the drawn body moves there.
    virtual void RenderFromRail(const Platform::Vector3& position);
    // A runner stepped on (server only, with a manager: the manager makes it a rider on every peer).
    virtual void AddNetworkObjectController(VTNetworkObjectController& controller);
    virtual void RemoveNetworkObjectController(VTNetworkObjectController& controller);
    // The player rides from now on (this peer's runner of the player; skipped with a warning when gone).
    virtual void SetPlayerParent(Platform::Net::PlayerRef player);
    virtual void RemovePlayerParent(Platform::Net::PlayerRef player);
    virtual void ClearDeadPlayer(Platform::Net::PlayerRef player);

    bool IsRider(Platform::Net::PlayerRef player) const { return _networkObjectControllers.contains(player); }
    std::vector<Platform::Net::PlayerRef> Riders() const;

    // The rail that moves this platform now (set when the rail starts, cleared when it stops).
    void SetRailRoute(RailRoute route) { _railRoute = std::move(route); }
    bool RidesRail() const { return static_cast<bool>(_railRoute); }
    std::optional<Platform::Vector3> RailPositionAt(Platform::Net::Tick tick) const;

    RideOrder Order() const override { return RideOrder::Carry; }
    // Carries the rider by the rail's motion from tick − 1 to tick (the rail's manager then places the
    // platform).
    void MoveRider(IRunnerMotion& motion, const IAgent* rider, Platform::Net::Tick tick) override;

protected:
    void OnCloned(const Platform::CloneMap& map) override { _renderTarget = map.Map(_renderTarget); }
    void OnDestroy() override;

    // Whether a rider of the platform moves with the rail (the one-way platform leaves those passing).
    virtual bool CarriesRider(Platform::Net::PlayerRef player) const
    {
        (void)player;
        return true;
    }
    // Whether this peer's session is the server (host or dedicated server).
    bool IsServer() const;
    // Starts or ends this platform's moves of the player's runner as its rider sets now say.
    void UpdateRide(Platform::Net::PlayerRef player, VTNetworkObjectController* controller);
    virtual bool MovesPlayer(Platform::Net::PlayerRef player) const { return IsRider(player); }
    // The rail's carrying of one rider for the tick.
    void CarryOnRail(IRunnerMotion& motion, const IAgent* rider, Platform::Net::Tick tick);
    VTNetworkObjectController* RiderController(Platform::Net::PlayerRef player) const;
    void ForgetRider(Platform::Net::PlayerRef player);

private:
    Platform::Ref<PlatformObjectManager> _platformObjectManager;
    std::map<Platform::Net::PlayerRef, Platform::Ref<VTNetworkObjectController>> _networkObjectControllers;
    int _platformIndex = -1;
    Platform::Vector3 _fixedPosition;
    Platform::Ref<Platform::Net::NetworkRunner> _runner;
    Platform::Ref<Platform::Transform> _renderTarget;
    RailRoute _railRoute;

    VANTREL_FIELD_NAMED(PlatformObject, _renderTarget, "renderTarget");
};

} // namespace Vantrel::Engine
