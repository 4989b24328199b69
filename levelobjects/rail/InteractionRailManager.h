#pragma once

#include "hero/movement/IPlatformRide.h"
#include "levelobjects/managers/LevelObjectManager.h"
#include "levelobjects/rail/IRailNetwork.h"
#include "levelobjects/registry/IRailRiders.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/net/Rpc.h"
#include "platform/net/RpcInfo.h"

#include <map>
#include <utility>
#include <vector>

namespace Vantrel::Engine
{

class InteractionRail;

// The match's rails by start, centre and end cell. The server starts and resets them on every peer; a start
// carries the server's tick, so every peer moves the riders along the same timeline. Each tick every rail
// platform is placed at the simulation time (inside each runner's own tick first, so a predicting runner
// meets the platforms where they are in the tick it runs); each frame at the render time.
class InteractionRailManager final
    : public Platform::Cloneable<InteractionRailManager, LevelObjects::LevelObjectManager>,
      public LevelObjects::IRailRiders,
      public IRailNetwork,
      public IPlatformRide
{
public:
    using RpcSources = Platform::Net::RpcSources;
    using RpcTargets = Platform::Net::RpcTargets;
    using Cell = Platform::Vector2Int;

    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_OnInitialize{
        this, "RPC_OnInitialize", &InteractionRailManager::OnInitialize};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_OnMoveAll{
        this, "RPC_OnMoveAll", &InteractionRailManager::OnMoveAll};

    InteractionRailManager() = default;
    InteractionRailManager(const InteractionRailManager& other)
        : Cloneable(other), LevelObjects::IRailRiders(), IRailNetwork(), IPlatformRide()
    {
    }

    // An entry already under one of the cells is replaced.
    void RegisterRail(InteractionRail& rail, const Cell& startPoint, const Cell& endPoint);
    void RemoveRail(const Cell& startPoint, const Cell& endPoint);
    void ClearRails();
    bool ContainsRail(const Cell& cell) const { return RailStartingAt(cell) != nullptr; }
    bool ContainsRailByEndPoint(const Cell& cell) const { return RailEndingAt(cell) != nullptr; }
    std::vector<InteractionRail*> GetAllRails() const;

    bool TryAddStartObject(const UserLevelEditor::Grid& center, RailObjectMode mode,
                           Platform::GameObject& startObject) override;
    void ClearRailObjects();

    void Initialize();
    void MoveAll();

    const InteractionRail* RailStartingAt(const Cell& cell) const override;
    const InteractionRail* RailEndingAt(const Cell& cell) const override;

    // Places every rail platform at the rider's tick before the rider takes its own step.
    RideOrder Order() const override { return RideOrder::Place; }
    void MoveRider(IRunnerMotion& motion, const IAgent* rider, Platform::Net::Tick tick) override;

protected:
    void OnPhaseEntered(GamePhase phase) override;
    void OnAllDead() override;
    // Every peer: the rail platforms to the simulation time of the tick.
    void TickStep() override;
    // Every peer: drawn bodies and drawn-only riders to the render time.
    void FrameStep() override;

private:
    using Key = std::pair<int, int>;
    static Key KeyOf(const Cell& cell) { return {cell.x, cell.y}; }

    void OnInitialize(const Platform::Net::RpcInfo& info);
    void OnMoveAll(const Platform::Net::RpcInfo& info);
    void StartAll(Platform::Net::Tick tick);
    // Whether a running rail moved any platform.
    bool PlaceAll(float time);
    // This peer's runners move with the rails from their own ticks on.
    void RideWithRunners();
    float TimeOf(Platform::Net::Tick tick) const;

    std::map<Key, Platform::Ref<InteractionRail>> _interactionRails;
    std::map<Key, Platform::Ref<InteractionRail>> _interactionRailsByCenter;
    std::map<Key, Platform::Ref<InteractionRail>> _interactionRailsByEndPoint;
};

} // namespace Vantrel::Engine
