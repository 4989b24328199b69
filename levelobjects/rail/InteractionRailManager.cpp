/*
 * Keeps the level's rails findable by start, centre and end cell, and drives them as a group
 * through the match. Phase changes reset or start the rails, with the state authority going
 * through RPCs whose tick gives the common start time. After that, ticks place the rails at the
 * simulation time and frames draw them at the render time. As a ride of the heroes' movement, the
 * manager also places the rails at the tick a hero is being moved for.
 */
#include "levelobjects/rail/InteractionRailManager.h"

#include "hero/movement/HeroMovementController.h"
#include "levelobjects/rail/InteractionRail.h"
#include "match/core/hero/IAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/Physics.h"

namespace Vantrel::Engine
{
namespace
{

// Null both for an unknown cell and for an entry whose rail no longer exists.
const InteractionRail* Lookup(const std::map<std::pair<int, int>, Platform::Ref<InteractionRail>>& rails,
                              const std::pair<int, int>& key)
{
    const auto found = rails.find(key);
    return found != rails.end() ? found->second.Get() : nullptr;
}

} // namespace

// Call it after the rail has its user data, as the centre is computed from the rail itself. A
// second rail on the same cell replaces the first in that map.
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
            // The centre is not passed in, so it is taken from the rail while the start entry
            // still leads to it.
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

// Goes by the start cells, so of two rails registered with the same start only the later one is
// returned. The result is a separate list in key order, without rails that no longer exist.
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

// True means that a rail has its centre here, even if that rail refused the object as already
// known.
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

// Tick 150 at 0.02 s per tick is 3 s; without a runner the time is 0.
float InteractionRailManager::TimeOf(Platform::Net::Tick tick) const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    return runner != nullptr ? static_cast<float>(tick.Raw) * runner->DeltaTime() : 0.0f;
}

void InteractionRailManager::Initialize()
{
    if (HasStateAuthority())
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
    if (HasStateAuthority())
    {
        RPC_OnMoveAll();
    }
    else
    {
        // Without state authority the rails start on this peer alone, at its runner's current
        // tick.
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
    // One time for all rails, so a rider handed from one rail to the next stays on the same clock.
    const float time = TimeOf(tick);
    for (InteractionRail* rail : GetAllRails())
    {
        rail->StartRail(time);
    }
}

bool InteractionRailManager::PlaceAll(float time)
{
    bool placed = false;
    for (InteractionRail* rail : GetAllRails())
    {
        // The short circuit skips the test alone; the update below runs for all rails. The result
        // tells whether a running rail has objects, not whether one of them changed place.
        placed = placed || (rail->IsRailEnabled() && !rail->StartObjects().empty());
        rail->UpdateInteractionRail(time);
    }
    return placed;
}

void InteractionRailManager::MoveRider(IRunnerMotion&, const IAgent*, Platform::Net::Tick tick)
{
    // The rider's step meets the colliders where they now are.
    if (PlaceAll(TimeOf(tick)) && !Platform::Physics::AutoSyncTransforms())
    {
        Platform::Physics::SyncTransforms();
    }
}

// Repeated on each tick that has rails, so a hero spawned later gets the ride too; AddRide
// therefore receives the same manager again and again.
void InteractionRailManager::RideWithRunners()
{
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr)
    {
        return;
    }
    for (Platform::Net::NetworkObject* object : runner->SpawnedObjects())
    {
        auto* controller = object != nullptr ? object->GetComponent<IAgent>() : nullptr;
        if (HeroMovementController* movement = controller != nullptr ? controller->NetworkCC() : nullptr)
        {
            movement->AddRide(*this);
        }
    }
}

void InteractionRailManager::TickStep()
{
    if (_interactionRails.empty())
    {
        return;
    }
    RideWithRunners();
    if (Runner() != nullptr)
    {
        PlaceAll(Runner()->SimulationTime());
    }
}

void InteractionRailManager::FrameStep()
{
    if (Platform::Net::NetworkRunner* runner = Runner())
    {
        for (InteractionRail* rail : GetAllRails())
        {
            rail->RenderInteractionRail(runner->RenderTime());
        }
    }
}

// Other phases leave the rails as they are, so they keep running until the round's result.
void InteractionRailManager::OnPhaseEntered(GamePhase phase)
{
    if (phase == GamePhase::Running)
    {
        MoveAll();
    }
    else if (phase == GamePhase::RoundResult)
    {
        Initialize();
    }
}

void InteractionRailManager::OnAllDead()
{
    // The reset must come first: ResetRail switches the rails off, so after MoveAll it would stop
    // them again.
    Initialize();
    MoveAll();
}

} // namespace Vantrel::Engine
