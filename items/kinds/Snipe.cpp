/*
 * Picks one opponent, follows his head for a delay and strikes a box around it when the effect is
 * despawned. At spawn each peer reads the level's values, and the state authority also starts the
 * timer, chooses the target and caches the buffs. OnTargetPlayerRefChanged turns the networked
 * player into this peer's agent and shows the crosshair and sound. On each network tick the
 * authority either moves the effect or marks it Hit. The shot itself is fired in Despawned, so
 * _target must stay set until then.
 */
#include "items/kinds/Snipe.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/EffectUIData.h"
#include "hero/VTNetworkObjectController.h"
#include "hero/movement/HeroMovementController.h"
#include "items/kinds/ItemKindShow.h"
#include "match/core/hero/IAgent.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/session/pools/PoolManager.h"
#include "match/core/skills/AgentManager.h"
#include "match/core/skills/effect/IDestruction.h"
#include "match/core/ui/hud/ISnipeCrosshairEffectUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Vantrel::Engine::Item
{
namespace
{

// Runners whose player record is gone come last.
int RankOf(const IAgent& agent)
{
    const IPlayer* player = PlayerManager::Get(agent.PlayerRef());
    return player != nullptr ? player->LastRank() : std::numeric_limits<int>::max();
}

// Zero without a movement controller or capsule, which lowers the head point to the agent's own
// position.
float HeadHeight(const IAgent& agent)
{
    HeroMovementController* movement = agent.NetworkCC();
    const Platform::CharacterController* capsule = movement != nullptr ? movement->Controller() : nullptr;
    return capsule != nullptr ? capsule->Height() : 0.0f;
}

} // namespace

void Snipe::Spawned()
{
    ItemEffect::Spawned();
    InitializeOnSpawn();
    // The target set at the spawn arrives with the spawn itself, which raises no change on any peer.
    if (HasStateAuthority() || TargetPlayerRef.Get().IsRealPlayer())
    {
        // The authority comes here even when no target was found, because this call is what marks
        // the effect Hit in that case.
        OnTargetPlayerRefChanged();
    }
}

void Snipe::InitializeOnSpawn()
{
    _layerMask = Platform::LayerMask::GetMask({"Default", "Player", "Effect"});
    _damage = SkillLevelValues::Float(SkillLevelData(), "target_damage");
    _shotDelay = SkillLevelValues::Float(SkillLevelData(), "shot_delay");
    Platform::Net::NetworkRunner* runner = Runner();
    if (HasStateAuthority() && runner != nullptr)
    {
        ShotDelayTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, _shotDelay);
        TargetPlayerRef = GetTargetPlayerRef();
        CacheBuffs();
    }
}

Platform::Net::PlayerRef Snipe::GetTargetPlayerRef() const
{
    std::vector<IAgent*> agents = AgentManager::AllAgents();
    // Sorting comes before filtering, so the best rank that passes the test wins. With the user
    // first, an untargetable runner second and a targetable one third, the third is returned.
    std::stable_sort(agents.begin(), agents.end(),
                     [](const IAgent* a, const IAgent* b) { return RankOf(*a) < RankOf(*b); });
    const Platform::Net::PlayerRef user = OwnerPlayer();
    for (const IAgent* agent : agents)
    {
        if (agent != nullptr && agent->PlayerRef() != user && agent->IsTargetOn())
        {
            return agent->PlayerRef();
        }
    }
    return Platform::Net::PlayerRef::None();
}

void Snipe::CacheBuffs()
{
    // Emptied first, because try_emplace keeps entries that are already there and would hold on to
    // the durations of an earlier call.
    _buffAndDurationMap.clear();
    for (const auto& [id, duration] : SkillBuffList::Read(SkillLevelData(), SkillBuffList::Target))
    {
        _buffAndDurationMap.try_emplace(id, duration);
    }
}

bool Snipe::IsTargetValid() const
{
    // The agent pointer belongs to this peer, while the player record tells whether he is still in
    // the match; he may die or leave during the delay, so this is asked again at every tick and at
    // the despawn.
    return _target != nullptr && !_target->IsDead() && PlayerManager::Get(TargetPlayerRef.Get()) != nullptr;
}

void Snipe::OnTargetPlayerRefChanged()
{
    if (!HasState())
    {
        return;
    }
    const Platform::Net::PlayerRef targetRef = TargetPlayerRef.Get();
    _target = targetRef.IsRealPlayer() ? AgentManager::Get(targetRef) : nullptr;
    if (_target == nullptr || _target->IsDead())
    {
        // A dead target is dropped like a missing one, so IsTargetValid fails at the despawn and
        // no shot is fired.
        _target = nullptr;
        if (HasStateAuthority())
        {
            EffectState = VTEffectState::Hit;
        }
        return;
    }
    const Data::EffectData* row = EffectRow();
    // The same target announced twice would otherwise start the sound again.
    if (row == nullptr || _shownFor == targetRef)
    {
        return;
    }
    _shownFor = targetRef;
    // The crosshair is a screen part: a peer without a camera has no screen to show it on.
    const auto* ui = Data::DataManager::Instance().EffectUIData().Find(row->StartUIEffectId);
    if (ui != nullptr && *ui && Platform::Camera::Main() != nullptr)
    {
        // A widget already held is used again instead of taking a second one from the pool.
        if (_targetingEffectUI.Get() == nullptr && PoolManager::HasInstance())
        {
            _targetingEffectUI =
                Platform::Ref<Platform::GameObject>(PoolManager::Instance().Get((*ui)->Path));
        }
        if (Platform::GameObject* widget = _targetingEffectUI.Get())
        {
            if (UI::ISnipeCrosshairEffectUI* crosshair = widget->GetComponent<UI::ISnipeCrosshairEffectUI>())
            {
                crosshair->SetEffectUIData(ui->get());
                crosshair->Show(*_target);
            }
            else
            {
                widget->SetActive(true);
            }
        }
    }
    ItemKindShow::Sound(row->StartSoundId, transform(), Core::SoundManager::SameClipPlayType::StopAndPlay);
}

// The capsule's height is added straight up in world space: a target at (2, 1, 5) with a height of
// 1.8 gives (2, 2.8, 5). Without a target the effect's own place is used.
Platform::Vector3 Snipe::HeadPoint() const
{
    return _target != nullptr
               ? _target->AgentTransform().Position() + Platform::Vector3(0.0f, HeadHeight(*_target), 0.0f)
               : transform().Position();
}

void Snipe::OnFixedUpdateNetwork(float floatTick)
{
    (void)floatTick;
    Platform::Net::NetworkRunner* runner = Runner();
    if (!HasStateAuthority() || runner == nullptr || Object() == nullptr)
    {
        return;
    }
    if (EffectState.Get() == VTEffectState::Hit)
    {
        // Ended at its spawn (no target): the change of state came with the spawn and announces nothing.
        runner->Despawn(*Object());
        return;
    }
    const Data::EffectData* row = EffectRow();
    // A dead or departed target, an expired timer or a missing row all fall through to the Hit
    // state below.
    if (IsTargetValid() && !ShotDelayTimer.Get().Expired(*runner) && row != nullptr)
    {
        const Platform::Vector3 at = _target->AgentTransform().Position();
        // The row's offset moves only the effect, not the shot. With a height of 1.8, an offset of
        // 0.5 upward and a target at height 1, the effect sits at 3.3 while TryShot centres its
        // box at 2.8.
        transform().SetPosition(
            at + Platform::Vector3(row->Position.x, HeadHeight(*_target) + row->Position.y, row->Position.z));
        return;
    }
    EffectState = VTEffectState::Hit;
}

bool Snipe::TryShot(std::vector<VTNetworkObjectController*>& targets)
{
    std::array<Platform::Collider*, SHOT_COLLIDERS> colliders{};
    // The box takes half extents, hence the 0.5: a world scale of (4, 2, 4) reaches 2, 1 and 2
    // from the centre. The array limits one shot to ten colliders, runners and destructible
    // objects together.
    const int found = Platform::Physics::OverlapBoxNonAlloc(HeadPoint(), transform().LossyScale() * 0.5f,
                                                            std::span<Platform::Collider*>(colliders),
                                                            Platform::Quaternion::Identity(), _layerMask);
    targets.clear();
    const Data::EffectData* row = EffectRow();
    for (int i = 0; i < found; ++i)
    {
        Platform::Collider* collider = colliders[static_cast<std::size_t>(i)];
        if (collider == nullptr)
        {
            continue;
        }
        if (auto* controller = collider->GetComponentInParent<VTNetworkObjectController>())
        {
            // The user is left out only when the row asks for it; without a row nobody is
            // excluded.
            if (!(row != nullptr && row->IgnoreOwner && controller->NetworkId() == NetworkData.Get().OwnerId))
            {
                targets.push_back(controller);
            }
            continue;
        }
        // Only colliders that belong to no controller get here, so a runner is never tested as a
        // destructible object.
        CheckDestructionOnTryShot(collider->transform());
    }
    // Destruction alone does not count: a shot that met only destructible objects returns false.
    return !targets.empty();
}

// Each side decides for itself whether the meeting destroys it, so one, both or neither may go.
// The effect can find itself in its own box and must skip that.
void Snipe::CheckDestructionOnTryShot(Platform::Transform& hit)
{
    IDestruction* destruction = hit.GetComponentInParent<IDestruction>();
    if (destruction == nullptr || destruction == this)
    {
        return;
    }
    // Once the delay has run out the state is Hit and this half is skipped; it matters when the
    // effect is despawned while still Spawned.
    if (EffectState.Get() == VTEffectState::Spawned && GetDestructionResult(*destruction))
    {
        OnDestruction();
    }
    if (destruction->GetDestructionResult(*this))
    {
        destruction->OnDestruction();
    }
}

void Snipe::ApplyBuffsAndDamageToTargets(const std::vector<VTNetworkObjectController*>& targets)
{
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr)
    {
        return;
    }
    const std::vector<std::pair<std::int32_t, float>> buffs(_buffAndDurationMap.begin(),
                                                            _buffAndDurationMap.end());
    // The list is applied entry by entry: a controller listed for two colliders has ApplyEffects
    // called twice.
    for (VTNetworkObjectController* controller : targets)
    {
        _hitPlayerRefs.insert(controller->PlayerRef());
        _buffData = SkillBuffList::For(buffs, NetworkData.Get(), controller->NetworkId(), *runner);
        controller->ApplyEffects(_buffData, OwnerPlayer(), _damage);
    }
}

void Snipe::ShowHitEffect() const
{
    const Data::EffectData* row = EffectRow();
    if (row == nullptr || Platform::Camera::Main() == nullptr)
    {
        return;
    }
    const Platform::Vector3 at = HeadPoint();
    ItemKindShow::Visual(row->HitEffectId, at);
    ItemKindShow::Sound(row->HitSoundId, at, Core::SoundManager::SameClipPlayType::Skip);
}

void Snipe::ReleaseCrosshair()
{
    // Switched off, the widget forgets its row and target and is a free copy of its pool again.
    if (Platform::GameObject* widget = _targetingEffectUI.Get())
    {
        widget->SetActive(false);
    }
    _targetingEffectUI = Platform::Ref<Platform::GameObject>();
}

void Snipe::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    ReleaseCrosshair();
    // Without state the networked target can't be read, so the shot and its show are both skipped.
    if (hasState && IsTargetValid())
    {
        if (HasStateAuthority())
        {
            std::vector<VTNetworkObjectController*> targets;
            if (TryShot(targets))
            {
                ApplyBuffsAndDamageToTargets(targets);
            }
        }
        // Outside the authority test, so other peers show the impact too, whether or not the box
        // held anyone.
        ShowHitEffect();
    }
    // Cleared only now, because IsTargetValid, TryShot and ShowHitEffect all read it above.
    _target = nullptr;
    // Forgetting the shown target lets the next spawn announce the same player again.
    _shownFor = Platform::Net::PlayerRef::None();
    if (hasState)
    {
        ShotDelayTimer = Platform::Net::TickTimer();
        WriteItemHit(EffectState.Get() == VTEffectState::Hit);
    }
    VTNetworkEffect::Despawned(runner, hasState);
}

} // namespace Vantrel::Engine::Item
