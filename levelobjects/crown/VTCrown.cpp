/*
 * Runs the crown on every peer, with AttachedPlayerRef as the shared truth about who carries it.
 * On the state authority, trigger contacts lead to OnCollisionWithCharacter and hits to DropByHit;
 * both write the networked carrier and restart CollisionTimer. The change handler then does the
 * visible part: parenting to the runner or letting go, texts and effect. _owner and the runner's
 * crown link are local to each copy and must be set and cleared together. Spawned and Render cover
 * what a change cannot, a crown that arrives already carried or before the level's scene is known.
 */
#include "levelobjects/crown/VTCrown.h"

#include "data/tables/DataManager.h"
#include "framework/core/IEffectPoolManager.h"
#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "framework/metrics/MetricHoldingCrown.h"
#include "framework/metrics/VTMetricDimension.h"
#include "framework/metrics/VTMetricsManager.h"
#include "framework/tools/CommandLineUtils.h"
#include "hero/VTHeroController.h"
#include "match/core/modes/ICrownRules.h"
#include "match/core/session/MatchPhaseQuery.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/ui/hud/WorldEffectTextUIEvent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/toolkit/EventBus.h"

#include <string>

namespace Vantrel::Engine::LevelObjects
{

namespace
{

const Platform::Color kTextColour(1.0f, 0.85f, 0.2f, 1.0f);

} // namespace

// Only the tuning values and the grid are copied. The networked members take their default
// initialisers and so bind to the new object, while the owner, component references, _listening
// and the counters start afresh.
VTCrown::VTCrown(const VTCrown& other)
    : Cloneable(other), IGridObject(), IVTCrown(), ICrown(), Platform::EventListener<GamePhaseChangedEvent>(),
      _attachOffsetPos(other._attachOffsetPos), _groundCollisionDistance(other._groundCollisionDistance),
      _widthForceMax(other._widthForceMax), _heightForceMax(other._heightForceMax), _grid(other._grid)
{
}

// Covers a copy destroyed without Despawned, so that neither the event bus nor the mode rules are
// left with a pointer to it.
VTCrown::~VTCrown()
{
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
    if (ICrownRules* modes = ICrownRules::Find())
    {
        modes->UnregisterCrown(this);
    }
}

void VTCrown::Awake()
{
    VTOnHitboxBase::Awake();
    _rigidbody = GetComponent<Platform::Rigidbody>();
    _boxCollider = GetComponent<Platform::BoxCollider>();
}

void VTCrown::Spawned()
{
    // Guards against registering twice; Despawned resets the flag so that a later spawn listens
    // again.
    if (!_listening)
    {
        Platform::EventBus::Register<GamePhaseChangedEvent>(*this);
        _listening = true;
    }
    const Data::DataManager& data = Data::DataManager::Instance();
    _collisionTime = data.GetGamePlayConsts("crownchaser_crown_collision_time", 0.0f);
    _crownScore = data.GetGamePlayConsts("crownchaser_crown_score", 0.0f);
    if (HasStateAuthority())
    {
        AttachedPlayerRef = Platform::Net::PlayerRef::None();
    }
    else if (Platform::Rigidbody* body = _rigidbody.Get())
    {
        // The state authority's simulation moves the crown; the other peers follow its networked transform.
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
    }
    // May fail while the mode rules or their scene are not there yet; Render then repeats it until
    // it succeeds.
    _placedInLevel = StayInLevelScene();
    AttachCarriedAtSpawn();
}

void VTCrown::Render()
{
    AttachCarriedAtSpawn();
    if (!_placedInLevel)
    {
        _placedInLevel = StayInLevelScene();
    }
}

void VTCrown::AttachCarriedAtSpawn()
{
    // The state authority links its runner in the hand-over itself. For other peers a null _owner
    // means that the carrier is not attached yet, so this costs little once it is.
    if (HasStateAuthority() || !HasState() || _owner.Get() != nullptr)
    {
        return;
    }
    const Platform::Net::PlayerRef carrier = AttachedPlayerRef.Get();
    if (!carrier.IsNone())
    {
        AttachTo(carrier);
    }
}

// Nothing is changed until the runner is found, so a failed call can simply be repeated. Physics
// is switched off before parenting, or gravity would pull the crown away from the runner it rides.
bool VTCrown::AttachTo(Platform::Net::PlayerRef player)
{
    VTHeroController* runner = RunnerOf(player);
    if (runner == nullptr)
    {
        return false;
    }
    if (Platform::Rigidbody* rigidbody = _rigidbody.Get())
    {
        rigidbody->SetIsKinematic(true);
        rigidbody->SetUseGravity(false);
    }
    transform().SetParent(runner->EffectTransform(), false);
    // Set after parenting because the offset is relative to the carrier's body: by default 2 up
    // and -1 in z.
    transform().SetLocalPosition(_attachOffsetPos);
    _owner = runner;
    runner->SetCrown(this);
    return true;
}

bool VTCrown::StayInLevelScene()
{
    ICrownRules* modes = ICrownRules::Find();
    if (modes == nullptr)
    {
        return false;
    }
    // Peers that share a process share the mode rules: the state authority's copy stands for them.
    if (modes->Crown() == nullptr || HasStateAuthority())
    {
        modes->RegisterCrown(this);
    }
    const Platform::Scene level = modes->RulesScene();
    if (!level.IsValid())
    {
        return false;
    }
    // A carried crown is left with its parent, yet the result is still true and Render stops
    // asking. That is why letting go calls this method again.
    if (transform().Parent() == nullptr && gameObject().GetScene() != level)
    {
        Platform::SceneManager::MoveGameObjectToScene(gameObject(), level);
    }
    return true;
}

bool VTCrown::InLevelScene() const
{
    const ICrownRules* modes = ICrownRules::Find();
    return transform().Parent() != nullptr ||
           (modes != nullptr && gameObject().GetScene() == modes->RulesScene());
}

void VTCrown::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    VTOnHitboxBase::Despawned(runner, hasState);
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
    _listening = false;
    if (ICrownRules* modes = ICrownRules::Find())
    {
        modes->UnregisterCrown(this);
    }
    // The runner may have been linked to another crown since, and that link must survive.
    if (VTHeroController* owner = _owner.Get(); owner != nullptr && owner->VtCrown() == this)
    {
        owner->SetCrown(nullptr);
    }
    _owner = nullptr;
}

// A copy without a runner or networked state counts as takeable, since it has no timer to read.
bool VTCrown::IsActivated() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    return runner == nullptr || !HasState() || CollisionTimer.Get().ExpiredOrNotRunning(*runner);
}

bool VTCrown::OnHit(Platform::GameObject& object)
{
    (void)object;
    return false;
}

void VTCrown::OnTriggerStay(Platform::Collider& other)
{
    // Contacts can arrive while there is no network object, when the networked members cannot be
    // used.
    if (Object() == nullptr)
    {
        return;
    }
    // Peers that share a process share one physics world: only this session's objects count.
    const auto* networked = other.GetComponentInParent<Platform::Net::NetworkObject>(true);
    if (networked != nullptr && networked->Runner() != Runner())
    {
        return;
    }
    Platform::Rigidbody* body = _rigidbody.Get();
    const int ground = Platform::LayerMask::NameToLayer("Ground");
    // Landing counts only while the crown moves down, so the ground it touches on its way up after
    // a drop does not stop it.
    if (body != nullptr && !body->IsKinematic() && body->Velocity().y < 0.0f &&
        other.gameObject().Layer() == ground)
    {
        Platform::RaycastHit hit;
        // The ray reaches 1 unit, but the crown stops only within _groundCollisionDistance. With
        // the default 0.5, ground at 0.4 stops it and at 0.7 it falls on until a later contact.
        if (Platform::Physics::Raycast(transform().Position(), Platform::Vector3::Down(), hit, 1.0f,
                                       Platform::LayerMask::GetMask({"Ground"})) &&
            hit.distance < _groundCollisionDistance)
        {
            body->SetIsKinematic(true);
            body->SetUseGravity(false);
        }
        return;
    }
    // Only a runner that may take the crown stops it: a knocked-off crown falls through its old carrier and
    // whatever else it meets until it lies on the ground.
    auto* runner = other.gameObject().GetComponent<VTHeroController>();
    // While the timer runs the crown keeps its motion and passes through runners.
    if (runner == nullptr || !IsActivated())
    {
        return;
    }
    if (body != nullptr)
    {
        body->SetIsKinematic(true);
    }
    OnCollisionWithCharacter(*runner);
}

void VTCrown::OnCollisionWithCharacter(IAgent& other)
{
    auto* runner = dynamic_cast<VTHeroController*>(&other);
    // Peers without authority stop here and wait for the networked change. Comparing with the
    // present carrier keeps its own touch from restarting the timer.
    if (runner == nullptr || !IsActivated() || !HasStateAuthority() ||
        runner->PlayerRef() == AttachedPlayerRef.Get())
    {
        return;
    }
    // Read before the field is overwritten, because the old carrier's link and metric still need
    // it.
    const Platform::Net::PlayerRef previous = AttachedPlayerRef.Get();
    // Makes IsActivated false for _collisionTime seconds, so two runners in contact cannot swap
    // the crown every tick.
    CollisionTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), _collisionTime);
    AttachedPlayerRef = runner->PlayerRef();
    if (!previous.IsNone())
    {
        ClearLink(previous);
        WriteHoldingMetric(previous);
    }
    // Sets the links only; the crown is parented in AttachTo, which the change handler calls.
    _owner = runner;
    runner->SetCrown(this);
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        Core::VTMetricsManager::Instance().StartMetricStopwatch<Core::MetricHoldingCrown>();
    }
}

void VTCrown::DropByHit()
{
    // Taken before the state authority clears the field, since the metric and the link below need
    // the old carrier.
    const Platform::Net::PlayerRef carrier =
        HasState() ? AttachedPlayerRef.Get() : Platform::Net::PlayerRef::None();
    if (HasStateAuthority())
    {
        AttachedPlayerRef = Platform::Net::PlayerRef::None();
        // The crown cannot be taken while it leaves its carrier's head.
        CollisionTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), _collisionTime);
        Drop();
        if (!carrier.IsNone())
        {
            WriteHoldingMetric(carrier);
        }
    }
    if (!carrier.IsNone())
    {
        ClearLink(carrier);
    }
    // Catches a link that ClearLink could not reach, as when there is no networked state or the
    // carrier's runner is no longer among the spawned objects.
    if (VTHeroController* owner = _owner.Get(); owner != nullptr && owner->VtCrown() == this)
    {
        owner->SetCrown(nullptr);
    }
    _owner = nullptr;
}

void VTCrown::Drop()
{
    // The carrier's body lets go before the push; the crown lies in the level again, not in its carrier's
    // scene.
    transform().SetParent(nullptr, true);
    StayInLevelScene();
    Platform::Random& random = Platform::Random::Of(Platform::Engine::Require());
    // A value of 0.3 gives -1 and 0.5 gives 1. With a width force of 200 the push along x is then
    // -200 or 200, while the height force is the same for both sides.
    _lastDropSide = random.Value() < 0.5f ? -1 : 1;
    if (Platform::Rigidbody* body = _rigidbody.Get())
    {
        AddForce(*body, static_cast<float>(_lastDropSide * _widthForceMax),
                 static_cast<float>(_heightForceMax));
    }
    if (Platform::BoxCollider* box = _boxCollider.Get())
    {
        // As a trigger the box does not block; OnTriggerStay finds the ground and stops the fall.
        box->SetIsTrigger(true);
    }
}

void VTCrown::AddForce(Platform::Rigidbody& body, float wForce, float hForce)
{
    // Undoes what AttachTo set, before the push is applied.
    body.SetIsKinematic(false);
    body.SetUseGravity(true);
    body.SetConstraints(Platform::RigidbodyConstraints::FreezeRotation);
    Platform::Vector3 position = transform().Position();
    // The carried offset can hold the crown off the z = 0 plane, so it is put back before it
    // falls. Transform and body get the same position so that they agree.
    position.z = 0.0f;
    transform().SetPosition(position);
    body.SetPosition(position);
    body.AddForce(Platform::Vector3(wForce, hForce, 0.0f));
}

Platform::Vector3 VTCrown::CrownPosition() const
{
    return transform().Position();
}

Platform::Net::PlayerRef VTCrown::Carrier() const
{
    return HasState() ? AttachedPlayerRef.Get() : Platform::Net::PlayerRef::None();
}

// Walks this session's spawned objects, skipping null entries, and returns the first runner with
// that player. Null means no session, no player or no such runner yet, and callers must expect it.
VTHeroController* VTCrown::RunnerOf(Platform::Net::PlayerRef player) const
{
    const Platform::Net::NetworkRunner* session = Runner();
    if (session == nullptr || player.IsNone())
    {
        return nullptr;
    }
    for (Platform::Net::NetworkObject* object : session->SpawnedObjects())
    {
        auto* runner = object != nullptr ? object->GetComponent<VTHeroController>() : nullptr;
        if (runner != nullptr && runner->PlayerRef() == player)
        {
            return runner;
        }
    }
    return nullptr;
}

void VTCrown::ClearLink(Platform::Net::PlayerRef player)
{
    // Leaves a runner alone that is already linked to a different crown.
    if (VTHeroController* runner = RunnerOf(player); runner != nullptr && runner->VtCrown() == this)
    {
        runner->SetCrown(nullptr);
    }
}

// Does nothing outside headless mode. Without a phase manager the round is written as 0.
void VTCrown::WriteHoldingMetric(Platform::Net::PlayerRef player) const
{
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        const Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager();
        const int round = phases != nullptr ? phases->CurrentRound() : 0;
        Core::VTMetricsManager::Instance().WriteMetrics<Core::MetricHoldingCrown>(
            player, {Core::VTMetricDimension::New("round", std::to_string(round))});
    }
    else
    {
        (void)player;
    }
}

void VTCrown::ShowText(const char* text, const Platform::Vector3& at)
{
    UI::WorldEffectTextUIEvent::Trigger(UI::WorldEffectTextUIEvent::E::Show, at, text, kTextColour, 1.0f,
                                        Runner());
}

void VTCrown::OnAttachedPlayerChanged(const Platform::Net::PlayerRef& previous)
{
    const Platform::Net::NetworkRunner* session = Runner();
    // Ticks that are simulated again may raise the same change again; only forward ones show texts
    // and effects. A missing session counts as forward.
    const bool forward = session == nullptr || session->IsForward();
    const Platform::Net::PlayerRef player = AttachedPlayerRef.Get();
    if (!player.IsNone())
    {
        VTHeroController* runner = RunnerOf(player);
        // The carrier's runner is not on this peer yet. Where _owner is still null on a peer
        // without authority, Render keeps trying to attach.
        if (runner == nullptr)
        {
            return;
        }
        Platform::Transform* body = runner->EffectTransform();
        if (forward)
        {
            ++_getTexts;
            ShowText(GetText, body->Position());
            if (Core::IEffectPoolManager* pools = Core::VT::EffectPoolManager())
            {
                if (Platform::GameObject* effect = pools->Get(AcquisitionEffect))
                {
                    effect->transform().SetPosition(body->Position());
                    effect->SetActive(true);
                }
            }
        }
        // The old link goes before AttachTo sets the new one, so two runners never hold this crown
        // at once here.
        if (!previous.IsNone())
        {
            ClearLink(previous);
        }
        AttachTo(player);
        return;
    }
    if (forward)
    {
        ++_lostTexts;
        ShowText(LostText, transform().Position());
    }
    // The state authority has already let go in Drop; for the other peers this is where the crown
    // leaves its carrier.
    transform().SetParent(nullptr, true);
    StayInLevelScene();
    ClearLink(previous);
    _owner = nullptr;
}

void VTCrown::TickStep()
{
    if (!HasStateAuthority() || !HasState() || AttachedPlayerRef.Get().IsNone() ||
        !MatchPhaseQuery::IsInPhase(GamePhase::Running))
    {
        return;
    }
    if (IPlayer* carrier = PlayerManager::Get(AttachedPlayerRef.Get()))
    {
        // Scaled by the tick length, so the gain per second does not depend on the tick rate: at a
        // rate of 10, a tick of 0.02 s adds 0.2.
        carrier->SetScore(carrier->Score() + Runner()->DeltaTime() * _crownScore);
    }
}

void VTCrown::OnEvent(const GamePhaseChangedEvent& event)
{
    // An event without a source is accepted by every session, one from another session is ignored.
    // A crown still carried at the result has had neither a hand-over nor a drop to write its
    // holding metric, so it is written here.
    if (event.Phase != GamePhase::GameResult || (event.Source != nullptr && event.Source != Runner()) ||
        !HasStateAuthority() || !HasState() || AttachedPlayerRef.Get().IsNone())
    {
        return;
    }
    WriteHoldingMetric(AttachedPlayerRef.Get());
}

} // namespace Vantrel::Engine::LevelObjects
