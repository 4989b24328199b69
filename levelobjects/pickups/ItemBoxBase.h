#pragma once

#include "levelobjects/pickups/ItemBoxState.h"
#include "levelobjects/registry/IGridObject.h"
#include "levelobjects/registry/IInteractionObject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/TickTimer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ITriggerHandler.h"

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine
{
class VTNetworkObjectController;
}

namespace Vantrel::Engine::LevelObjects
{

// The base of the pick-ups of a race level (item box, life orb, mana orb), kept in step by ItemBoxManager
// under the cell of their record. A pick-up shows its model with its trigger on while it can be taken and its
// effect instead once taken. The server alone decides: a runner entering the trigger of an Idle pick-up that
// it may take raises ItemBoxEvent Hit; the manager then runs Hit on every peer, which hides the pick-up
// everywhere and, on the server, grants and starts the respawn timer. When it runs out, UpdateBox raises
// Respawn, which shows the pick-up again on every peer.
//
// It begins WaitingRespawn without a timer, so the first server tick after the level is built shows it.
class ItemBoxBase : public Platform::Behaviour,
                    public IGridObject,
                    public IInteractionObject,
                    public Platform::ITriggerHandler
{
public:
    using PlayerRef = Platform::Net::PlayerRef;

    ItemBoxState State = ItemBoxState::WaitingRespawn;
    Platform::Net::TickTimer RespawnTimer;

    void SetRunner(Platform::Net::NetworkRunner* session) override;
    Platform::Net::NetworkRunner* Runner() const { return _runner.Get(); }
    Platform::Vector2Int Grid() const override { return _grid; }

    // The pick-up is back as it was built (shown, trigger on); on the server Idle with its timer stopped.
    virtual void Reset();
    // Taken by the player: the visible part on every peer, the grant and the respawn timer on the server.
    virtual void Hit(PlayerRef player) = 0;
    // Shown again; on the server Idle.
    virtual void Respawn();

    // Server, once per tick: a taken pick-up whose timer is over asks for its respawn.
    void UpdateBox();

    // The model is shown and the trigger on.
    bool IsShown() const;
    float RespawnInterval() const { return _respawnInterval; }

    void OnTriggerEnter(Platform::Collider& other) override;
    // A copy shows and hides its own model, effect and trigger, not the original's.
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    ItemBoxBase() = default;
    ItemBoxBase(const ItemBoxBase& other);

    void SetCell(Platform::Vector2Int cell) { _grid = cell; }
    // This peer's session is the server.
    bool IsServer() const;
    // Whether the runner may take the pick-up now (asked on the server for a runner entering it while Idle).
    virtual bool CanTake(VTNetworkObjectController& runner) const = 0;
    // Model and effect shown or hidden (the effect opposite), the trigger on or off.
    void Display(bool shown);
    // On the server: WaitingRespawn, and the respawn timer runs `_respawnInterval` seconds.
    void StartRespawn();
    Platform::Transform* Model() const { return _model.Get(); }
    Platform::Transform* Effect() const { return _effect.Get(); }
    void SetRespawnInterval(float seconds) { _respawnInterval = seconds; }

private:
    Platform::Ref<Platform::Transform> _model;
    VANTREL_FIELD(ItemBoxBase, _model);
    Platform::Ref<Platform::Transform> _effect;
    VANTREL_FIELD(ItemBoxBase, _effect);
    Platform::Ref<Platform::BoxCollider> _collider;
    VANTREL_FIELD(ItemBoxBase, _collider);
    float _respawnInterval = 3.0f;
    VANTREL_FIELD(ItemBoxBase, _respawnInterval);

    Platform::Vector2Int _grid{1, 1};
    Platform::Ref<Platform::Net::NetworkRunner> _runner;
};

} // namespace Vantrel::Engine::LevelObjects
