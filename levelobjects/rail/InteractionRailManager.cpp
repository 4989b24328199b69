#include "levelobjects/rail/InteractionRailManager.h"

#include "hero/VTNetworkObjectController.h"
#include "hero/movement/HeroMovementController.h"
#include "levelobjects/rail/InteractionRail.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/Physics.h"
#include "platform/toolkit/EventBus.h"

namespace Vantrel::Engine
{
namespace
{

const InteractionRail* Lookup(const std::map<std::pair<int, int>, Platform::Ref<InteractionRail>>& rails,
                              const std::pair<int, int>& key)
{
    const auto found = rails.find(key);
    return found != rails.end() ? found->second.Get() : nullptr;
}

} // namespace

void InteractionRailManager::RegisterRail(InteractionRail& rail, const Cell& startPoint, const Cell& endPoint)
{
    _interactionRails[KeyOf(startPoint)] = &rail;
    _interactionRailsByCenter[KeyOf(rail.GetCenter())] = &rail;
    _interactionRailsByEndPoint[KeyOf(endPoint)] = &rail;
    rail.SetManager(this);
}

void InteractionRailManager::RemoveRail(const Cell& startPoint, const Cell& endPoint)
{
    if (const auto found = _interactionRails.find(KeyOf(startPoint)); found != _interactionRails.end())
    {
        if (const InteractionRail* rail = found->second.Get())
        {
            _interactionRailsByCenter.erase(KeyOf(rail->GetCenter()));
        }
        _interactionRails.erase(found);
    }
    _interactionRailsByEndPoint.erase(KeyOf(endPoint));
}

void InteractionRailManager::ClearRails()
{
    _interactionRails.clear();
    _interactionRailsByCenter.clear();
    _interactionRailsByEndPoint.clear();
}

std::vector<InteractionRail*> InteractionRailManager::GetAllRails() const
{
    std::vector<InteractionRail*> rails;
    for (const auto& [key, rail] : _interactionRails)
    {
        if (InteractionRail* r = rail.Get())
        {
            rails.push_back(r);
        }
    }
    return rails;
}

bool InteractionRailManager::TryAddStartObject(const UserLevelEditor::Grid& center, RailObjectMode mode,
                                               Platform::GameObject& startObject)
{
    const auto found = _interactionRailsByCenter.find(KeyOf(center));
    InteractionRail* rail = found != _interactionRailsByCenter.end() ? found->second.Get() : nullptr;
    if (rail == nullptr)
    {
        return false;
    }
    rail->AddStartObject(startObject, mode);
    return true;
}

void InteractionRailManager::ClearRailObjects()
{
    for (InteractionRail* rail : GetAllRails())
    {
        rail->ClearStartObjects();
    }
}

const InteractionRail* InteractionRailManager::RailStartingAt(const Cell& cell) const
{
    return Lookup(_interactionRails, KeyOf(cell));
}

const InteractionRail* InteractionRailManager::RailEndingAt(const Cell& cell) const
{
    return Lookup(_interactionRailsByEndPoint, KeyOf(cell));
}

bool InteractionRailManager::ActsAsServer() const
{
    return Object() != nullptr && HasStateAuthority();
}

float InteractionRailManager::TimeOf(Platform::Net::Tick tick) const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    return runner != nullptr ? static_cast<float>(tick.Raw) * runner->DeltaTime() : 0.0f;
}

void InteractionRailManager::Initialize()
{
    if (ActsAsServer())
    {
        RPC_OnInitialize();
    }
    else
    {
        OnInitialize(Platform::Net::RpcInfo{});
    }
}

void InteractionRailManager::MoveAll()
{
    if (ActsAsServer())
    {
        RPC_OnMoveAll();
    }
    else
    {
        StartAll(Runner() != nullptr ? Runner()->Tick() : Platform::Net::Tick());
    }
}

void InteractionRailManager::OnInitialize(const Platform::Net::RpcInfo&)
{
    for (InteractionRail* rail : GetAllRails())
    {
        rail->ResetRail();
    }
}

void InteractionRailManager::OnMoveAll(const Platform::Net::RpcInfo& info)
{
    StartAll(info.Tick);
}

void InteractionRailManager::StartAll(Platform::Net::Tick tick)
{
    const float time = TimeOf(tick);
    for (InteractionRail* rail : GetAllRails())
    {
        rail->StartRail(time);
    }
}

void InteractionRailManager::PlaceAll(float time)
{
    for (InteractionRail* rail : GetAllRails())
    {
        rail->UpdateInteractionRail(time);
    }
}

void InteractionRailManager::MoveRider(HeroMovementController&, Platform::Net::Tick tick)
{
    PlaceAll(TimeOf(tick));
    // The rider's step meets the colliders where they now are.
    if (!Platform::Physics::AutoSyncTransforms())
    {
        Platform::Physics::SyncTransforms();
    }
}

void InteractionRailManager::RideWithRunners()
{
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr)
    {
        return;
    }
    for (Platform::Net::NetworkObject* object : runner->SpawnedObjects())
    {
        auto* controller = object != nullptr ? object->GetComponent<VTNetworkObjectController>() : nullptr;
        if (HeroMovementController* movement = controller != nullptr ? controller->NetworkCC() : nullptr)
        {
            movement->AddRide(*this);
        }
    }
}

void InteractionRailManager::FixedUpdateNetwork()
{
    RideWithRunners();
    if (Runner() != nullptr)
    {
        PlaceAll(Runner()->SimulationTime());
    }
}

void InteractionRailManager::FollowTick(const Platform::Net::SnapshotInterpolation&)
{
    RideWithRunners();
    if (Runner() != nullptr)
    {
        PlaceAll(Runner()->SimulationTime());
    }
}

void InteractionRailManager::Render()
{
    if (Platform::Net::NetworkRunner* runner = Runner())
    {
        for (InteractionRail* rail : GetAllRails())
        {
            rail->RenderInteractionRail(runner->SimulationTime());
        }
    }
}

void InteractionRailManager::Spawned()
{
    Platform::EventBus::Register<GamePhaseChangedEvent>(*this);
    Platform::EventBus::Register<PlatformObjectEvent>(*this);
}

void InteractionRailManager::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
    Platform::EventBus::Unregister<PlatformObjectEvent>(*this);
    NetworkBehaviour::Despawned(runner, hasState);
}

void InteractionRailManager::OnEvent(const GamePhaseChangedEvent& event)
{
    // Every peer of a process raises its own entry; the server acts once per phase.
    if (!ActsAsServer() || event.Phase == _lastPhase)
    {
        return;
    }
    _lastPhase = event.Phase;
    if (event.Phase == GamePhase::Running)
    {
        MoveAll();
    }
    else if (event.Phase == GamePhase::RoundResult)
    {
        Initialize();
    }
}

void InteractionRailManager::OnEvent(const PlatformObjectEvent& event)
{
    if (ActsAsServer() && event.EventType == PlatformObjectEvent::E::AllDead)
    {
        Initialize();
        MoveAll();
    }
}

} // namespace Vantrel::Engine
