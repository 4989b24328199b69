#pragma once

#include "level/UserBoxObstacleSave.h"
#include "levelobjects/box/BoxObstacleState.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "levelobjects/registry/IInteractionObject.h"
#include "match/core/skills/effect/IDestruction.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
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

namespace Vantrel::Engine::LevelObjects
{

// A breakable box of a user level, kept in step by BoxObstacleManager under its cell. While the race runs
// (Idle), a runner running into it gets the short stumble (buff 1001, 0.5 s) and the box bursts; an effect of
// a kind that breaks boxes smashes it with "Break!". Either way it comes back after its respawn interval.
// Only the server decides: its touches raise BoxObstacleEvent, and the manager runs Hit, Destruction and
// Respawn on every peer. Breakable blocks never break it.
class BoxObstacle final : public Platform::Cloneable<BoxObstacle>,
                          public IGridObject,
                          public IInteractionObject,
                          public IFromInteractionSave<UserLevelEditor::UserBoxObstacleSave>,
                          public IDestruction,
                          public Platform::ITriggerHandler
{
public:
    using PlayerRef = Platform::Net::PlayerRef;

    static constexpr int HitBuffId = 1001;
    static constexpr int HitSkillId = 1001;
    static constexpr int HitSkillLevel = 1;
    static constexpr float HitBuffSeconds = 0.5f;
    static constexpr int BurstSoundId = 11;
    static constexpr float BreakTextSeconds = 1.0f;

    BoxObstacle() = default;
    BoxObstacle(const BoxObstacle& other);

    void SetRunner(Platform::Net::NetworkRunner* session) override;
    Platform::Net::NetworkRunner* Runner() const { return _runner.Get(); }
    Platform::Vector2Int Grid() const override { return _grid; }
    void SetUserData(const UserLevelEditor::UserBoxObstacleSave& save) override;

    BoxObstacleState State() const { return _state; }
    const Platform::Net::TickTimer& RespawnTimer() const { return _respawnTimer; }
    // The model is shown and the trigger on.
    bool IsShown() const;

    // The operations the manager runs on every peer.
    // The runner's burst; on the server the stumble for the player's runner (when it is still there) and the
    // respawn timer.
    void Hit(PlayerRef player);
    // "Break!" and the burst; on the server the respawn timer.
    void Destruction();
    // Shown again; on the server Idle.
    void Respawn();
    // Shown as built; on the server Disabled with the timer stopped.
    void Reset();
    // On the server: the race runs, the box can be hit.
    void EnableCollision();

    // Server, once per tick: a broken box whose timer is over asks for its respawn.
    void UpdateObstacle();

    const Data::SkillDestructionData* GetDestructionData() const override { return _skillDestructionData; }
    // An effect that breaks boxes asks for the box to be smashed: on the server, while it can be hit, the
    // manager smashes it on every peer; elsewhere nothing happens until the server's call arrives.
    void OnDestruction() override;

    void OnTriggerEnter(Platform::Collider& other) override;
    // A copy shows and hides its own model, effect and trigger, not the original's.
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Awake() override;

private:
    bool IsServer() const;
    // Breakable blocks of level assets never break a box.
    static bool IsBreakableBlock(const IDestruction& other);
    void Burst();
    void Display(bool shown);
    void StartRespawn();

    Platform::Ref<Platform::Transform> _model;
    VANTREL_FIELD(BoxObstacle, _model);
    Platform::Ref<Platform::Transform> _effect;
    VANTREL_FIELD(BoxObstacle, _effect);
    Platform::Ref<Platform::BoxCollider> _collider;
    VANTREL_FIELD(BoxObstacle, _collider);
    float _respawnInterval = 3.0f;
    VANTREL_FIELD(BoxObstacle, _respawnInterval);

    Platform::Vector2Int _grid{1, 1};
    Platform::Net::TickTimer _respawnTimer;
    BoxObstacleState _state = BoxObstacleState::Disabled;
    Platform::Ref<Platform::Net::NetworkRunner> _runner;
    const Data::SkillDestructionData* _skillDestructionData = nullptr;
};

} // namespace Vantrel::Engine::LevelObjects
