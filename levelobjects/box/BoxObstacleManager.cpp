/*
 * Carries box events from the server to the boxes of all peers. A box raises an event, OnEvent
 * picks the matching wrapper, the wrapper invokes the procedure, and the On... body finds the
 * peer's own box by cell and runs the operation on it. Boxes must therefore be registered under
 * the same cell on each peer.
 */
#include "levelobjects/box/BoxObstacleManager.h"

#include "platform/toolkit/EventBus.h"

namespace Vantrel::Engine::LevelObjects
{

// Only the base is copied. The registry starts empty, and the procedure fields are built by their
// own initializers, so they bind to the new manager and not to the original.
BoxObstacleManager::BoxObstacleManager(const BoxObstacleManager& other)
    : Cloneable(other), Platform::EventListener<BoxObstacleEvent>()
{
}

BoxObstacleManager::~BoxObstacleManager()
{
    Platform::EventBus::Unregister<BoxObstacleEvent>(*this);
}

bool BoxObstacleManager::Register(BoxObstacle& box)
{
    return _boxes.Register(box, box.Grid());
}

void BoxObstacleManager::StartListening()
{
    Platform::EventBus::Register<BoxObstacleEvent>(*this);
}

void BoxObstacleManager::StopListening()
{
    Platform::EventBus::Unregister<BoxObstacleEvent>(*this);
}

void BoxObstacleManager::Initialize()
{
    Invoke(RPC_OnInitialize, &BoxObstacleManager::OnInitialize);
}

void BoxObstacleManager::EnableCollision()
{
    Invoke(RPC_OnEnableCollision, &BoxObstacleManager::OnEnableCollision);
}

void BoxObstacleManager::Hit(Cell cell, PlayerRef player)
{
    Invoke(RPC_OnHit, &BoxObstacleManager::OnHit, cell, player);
}

void BoxObstacleManager::Destruction(Cell cell)
{
    Invoke(RPC_OnDestruction, &BoxObstacleManager::OnDestruction, cell);
}

void BoxObstacleManager::Respawn(Cell cell)
{
    Invoke(RPC_OnRespawn, &BoxObstacleManager::OnRespawn, cell);
}

void BoxObstacleManager::OnInitialize()
{
    _boxes.ForEach([](BoxObstacle& box) { box.Reset(); });
}

void BoxObstacleManager::OnEnableCollision()
{
    _boxes.ForEach([](BoxObstacle& box) { box.EnableCollision(); });
}

void BoxObstacleManager::OnHit(Cell cell, PlayerRef player)
{
    // A cell with no box on this peer is passed over without an error.
    if (BoxObstacle* box = _boxes.Find(cell))
    {
        box->Hit(player);
    }
}

void BoxObstacleManager::OnDestruction(Cell cell)
{
    if (BoxObstacle* box = _boxes.Find(cell))
    {
        box->Destruction();
    }
}

void BoxObstacleManager::OnRespawn(Cell cell)
{
    if (BoxObstacle* box = _boxes.Find(cell))
    {
        box->Respawn();
    }
}

void BoxObstacleManager::OnEvent(const BoxObstacleEvent& event)
{
    // Without this test another peer would run the body on its own boxes alone and drift from the
    // server.
    if (!IsServerPeer())
    {
        return;
    }
    switch (event.EventType)
    {
    case BoxObstacleEvent::E::Hit:
        // Cell and player are passed by value, so the call does not depend on the shared event
        // instance, which the next Trigger overwrites.
        Hit(event.Grid, event.PlayerRef);
        break;
    case BoxObstacleEvent::E::Destruction:
        Destruction(event.Grid);
        break;
    case BoxObstacleEvent::E::Respawn:
        Respawn(event.Grid);
        break;
    }
}

void BoxObstacleManager::OnPhaseEntered(GamePhase phase)
{
    if (phase == GamePhase::Running)
    {
        EnableCollision();
    }
    else if (phase == GamePhase::RoundResult)
    {
        Initialize();
    }
}

void BoxObstacleManager::OnAllDead()
{
    // The order matters: Reset leaves each box Disabled, so enabling first would end with boxes
    // that ignore touches.
    Initialize();
    EnableCollision();
}

void BoxObstacleManager::TickStep()
{
    if (HasStateAuthority())
    {
        _boxes.ForEach([](BoxObstacle& box) { box.UpdateObstacle(); });
    }
}

} // namespace Vantrel::Engine::LevelObjects
