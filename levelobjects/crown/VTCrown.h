#pragma once

#include "data/tables/EffectData.h"
#include "hero/IVTCrown.h"
#include "levelobjects/hitbox/VTOnHitboxBase.h"
#include "levelobjects/registry/IGridObject.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "match/core/modes/ICrown.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/net/Networked.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/TickTimer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/toolkit/EventListener.h"

namespace Vantrel::Engine
{
class VTHeroController;
} // namespace Vantrel::Engine

namespace Vantrel::Engine::LevelObjects
{

// The crown of a crown-chaser match. A runner that touches it carries it on its head; another runner takes
// it by touching the carrier once CollisionTimer has ended; a stun, shock or throw knocks it off, and it
// falls with a push to a random side until it rests on the ground. While the race runs the carrier's score
// grows by the crown's rate every tick. The state authority alone hands it over, drops it and scores; every
// peer follows AttachedPlayerRef (the crown rides the carrier's displayed body, "Get!" and "Lost!" show once
// per change in forward ticks) and keeps the runners' crown links. It registers with the mode rules while
// spawned.
class VTCrown final : public Platform::Cloneable<VTCrown, VTOnHitboxBase<Data::EffectData>>,
                      public IGridObject,
                      public IVTCrown,
                      public ICrown,
                      public Platform::EventListener<GamePhaseChangedEvent>
{
public:
    static constexpr const char* AcquisitionEffect = "VP_vfx_crownAcquisition";
    static constexpr const char* GetText = "Get!";
    static constexpr const char* LostText = "Lost!";

    Platform::Net::Networked<Platform::Net::TickTimer> CollisionTimer{this, "CollisionTimer"};
    Platform::Net::Networked<Platform::Net::PlayerRef> AttachedPlayerRef{this, "AttachedPlayerRef",
                                                                         &VTCrown::OnAttachedPlayerChanged};

    VTCrown() = default;
    VTCrown(const VTCrown& other);
    ~VTCrown() override;

    Platform::Vector2Int Grid() const override { return _grid; }
    // The crown may change hands (CollisionTimer ended or not running).
    bool IsActivated() const override;
    // The base's contact path is replaced by OnTriggerStay.
    bool OnHit(Platform::GameObject& object) override;
    void OnTriggerStay(Platform::Collider& other) override;

    // The hand-over to the runner (state authority).
    void OnCollisionWithCharacter(IAgent& other) override;
    // The carrier was stunned, shocked or thrown.
    void DropByHit() override;
    // Pushes the crown away to a random side; its box becomes a trigger.
    void Drop();
    // The body dynamic with gravity and frozen rotation at z = 0, pushed by (wForce, hForce, 0).
    void AddForce(Platform::Rigidbody& body, float wForce, float hForce);

    Platform::Vector3 CrownPosition() const override;
    Platform::Net::PlayerRef Carrier() const override;
    VTHeroController* Owner() const { return _owner.Get(); }
    Platform::Rigidbody* Body() const { return _rigidbody.Get(); }
    float CollisionTime() const { return _collisionTime; }
    float CrownScore() const { return _crownScore; }
    // "Get!" and "Lost!" this peer's copy showed.
    int GetTextsShown() const { return _getTexts; }
    int LostTextsShown() const { return _lostTexts; }
    // The side (-1 or 1) of this copy's latest drop; 0 before any.
    int LastDropSide() const { return _lastDropSide; }

    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    // Until this copy has found the level's scene (a client's copy may arrive while its loading scene is the
    // active one, and that scene goes with everything in it), it keeps looking for it every frame.
    void Render() override;
    // This copy lies in the level's scene (the mode rules' scene), or rides a carrier.
    bool InLevelScene() const;
    void OnEvent(const GamePhaseChangedEvent& event) override;

protected:
    void Awake() override;
    void TickStep() override;

private:
    void OnAttachedPlayerChanged(const Platform::Net::PlayerRef& previous);
    // The crown rides the player's runner on this peer and the runner links it; false while this session
    // has no runner of the player yet.
    bool AttachTo(Platform::Net::PlayerRef player);
    // A peer that got the crown already carried (a client joining late) attaches it once the carrier's
    // runner is there: the spawn raises no change.
    void AttachCarriedAtSpawn();
    // This session's runner of the player (peers sharing a process each have their own copies).
    VTHeroController* RunnerOf(Platform::Net::PlayerRef player) const;
    void ClearLink(Platform::Net::PlayerRef player);
    void WriteHoldingMetric(Platform::Net::PlayerRef player) const;
    void ShowText(const char* text, const Platform::Vector3& at);
    // A free crown moves into the level's scene once the mode rules are there; true when it lies there.
    bool StayInLevelScene();

    Platform::Vector3 _attachOffsetPos{0.0f, 2.0f, -1.0f};
    float _groundCollisionDistance = 0.5f;
    int _widthForceMax = 0;
    int _heightForceMax = 0;
    Platform::Vector2Int _grid{1, 1};
    float _collisionTime = 0.0f;
    float _crownScore = 0.0f;
    Platform::Ref<VTHeroController> _owner;
    Platform::Ref<Platform::Rigidbody> _rigidbody;
    Platform::Ref<Platform::BoxCollider> _boxCollider;
    bool _listening = false;
    bool _placedInLevel = false;
    int _getTexts = 0;
    int _lostTexts = 0;
    int _lastDropSide = 0;

    VANTREL_FIELD_NAMED(VTCrown, _attachOffsetPos, "attachOffsetPos");
    VANTREL_FIELD_NAMED(VTCrown, _groundCollisionDistance, "groundCollisionDistance");
    VANTREL_FIELD_NAMED(VTCrown, _widthForceMax, "widthForceMax");
    VANTREL_FIELD_NAMED(VTCrown, _heightForceMax, "heightForceMax");
};

} // namespace Vantrel::Engine::LevelObjects
