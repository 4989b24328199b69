/*
 * Drops a mine to the ground, waits for a runner in reach, then rises and hands over to a homing
 * second stage. Spawned computes the landing point and fall time, Render moves the fish down, and
 * the first network step installs it and starts its lifetime. Later steps search until a target is
 * found, which starts the rise as a coroutine. That coroutine sets the state to Hit, and Despawned
 * reads Hit to spawn the launch, so the launch depends on the fish being despawned in that state.
 */
#include "items/kinds/BombFish.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "framework/core/INetworkObjectPoolManager.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "items/kinds/BombFishLaunch.h"
#include "items/kinds/ItemKindShow.h"
#include "match/core/hero/IAgent.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/anim/Animator.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "skills/heroes/SkillLevelValues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Vantrel::Engine::Item
{
namespace
{

int Rank(const IAgent& agent)
{
    // Lower ranks are better, so an agent without a player gets the largest int and loses to every
    // ranked one.
    const IPlayer* player = PlayerManager::Get(agent.PlayerRef());
    return player != nullptr ? player->LastRank() : std::numeric_limits<int>::max();
}

float Wrapped(float degrees)
{
    // fmod keeps the sign of its input, hence the added turn: -90 becomes 270, and 450 becomes 90.
    const float d = std::fmod(degrees, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}

} // namespace

// Beyond the base, only the template's references and curve are copied. Values from the level
// data, the positions and the target keep their defaults until Spawned fills them.
BombFish::BombFish(const BombFish& other)
    : Cloneable(other), _animator(other._animator), _particleRoot(other._particleRoot),
      _fallingCurve(other._fallingCurve)
{
}

void BombFish::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    // The copied references still point at the source's own parts; the map turns them into the
    // clone's counterparts.
    _animator = map.Map(_animator);
    _particleRoot = map.Map(_particleRoot);
}

void BombFish::Awake()
{
    VTNetworkEffect::Awake();
    ShowParticles(false);
}

void BombFish::SetData(const Platform::Transform* root, int effectDataId, int itemId, int skillLevel,
                       const Data::SkillData* skill, std::optional<Platform::Vector3> worldPosition)
{
    (void)root;
    // Always detached at the world position; its lifetime starts when it lands.
    VTNetworkEffect::SetData(nullptr, effectDataId, itemId, skillLevel, skill,
                             worldPosition.value_or(Platform::Vector3()));
    // The time spent falling must not count against the lifetime, so the timer stays off until
    // OnFixedUpdateNetwork installs the fish.
    LifeTimer = Platform::Net::TickTimer::None();
    VTEffectData data = NetworkData.Get();
    // Taken from the transform after the base has placed it, so the record holds the final
    // position and not the one passed in.
    data.Position = transform().Position();
    data.Speed = EffectRow() != nullptr ? EffectRow()->MoveSpeed : 0.0f;
    data.StartTick = Runner() != nullptr ? Runner()->Tick() : Platform::Net::Tick();
    NetworkData = data;
}

bool BombFish::IsActivated() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    return runner == nullptr || FallingTimer.Get().ExpiredOrNotRunning(*runner);
}

void BombFish::Spawned()
{
    ItemEffect::Spawned();
    const nlohmann::json* level = SkillLevelData();
    _effectGravity = SkillLevelValues::Float(level, "gravity");
    _searchRadius = SkillLevelValues::Float(level, "search_range_radius");
    _entireLifeTime = SkillLevelValues::Float(level, "entire_life_time");
    _launchDelay = SkillLevelValues::Float(level, "launch_delay");
    _floatingHeight = SkillLevelValues::Float(level, "floating_height");
    _startPosition = transform().Position();
    // Without ground below, the target stays the start and the fall time zero, so the fish
    // installs where it was placed.
    _targetPosition = _startPosition;
    _fallingTime = 0.0f;
    Platform::RaycastHit hit;
    if (Platform::Physics::Raycast(_startPosition, Platform::Vector3::Down(), hit,
                                   Platform::Physics::kInfinity, Platform::LayerMask::GetMask({"Ground"})))
    {
        // The landing point is raised by half the row's height. From y 9 over ground at y 0, with
        // a y scale of 2, it is y 1; at a gravity of 4 the fall then lasts 8 / 4 = 2 seconds.
        const float half = EffectRow() != nullptr ? EffectRow()->Scale.y * 0.5f : 0.0f;
        _targetPosition = hit.point + Platform::Vector3(0.0f, half, 0.0f);
        // A fish without a pull lands at once rather than hang in the air for good.
        _fallingTime =
            _effectGravity > 0.0f ? (_startPosition - _targetPosition).Magnitude() / _effectGravity : 0.0f;
    }
    // Clears what an earlier spawn of the same instance may have left, so this one lands and
    // searches afresh.
    ShowParticles(false);
    _localOnInstalled = false;
    _selectedTarget = nullptr;
    if (HasStateAuthority() && Runner() != nullptr)
    {
        // Each peer computes the fall time, but only the state authority writes the networked
        // timer.
        FallingTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), _fallingTime);
    }
}

void BombFish::Render()
{
    const Platform::Net::NetworkRunner* runner = Runner();
    // After installation the rise sets the position, so the fall must no longer touch it.
    if (runner == nullptr || !HasState() || !HasStateAuthority() || _localOnInstalled ||
        !FallingTimer.Get().IsRunning() || FallingTimer.Get().Expired(*runner))
    {
        return;
    }
    const float remaining = FallingTimer.Get().RemainingTime(*runner).value_or(0.0f);
    // The share of the fall still to come. With 0.5 s left of 2 s it is 0.25, so the curve is read
    // at 0.75 and the default linear curve puts the fish three quarters of the way down.
    const float r = _fallingTime > 0.0f ? std::clamp(remaining / _fallingTime, 0.0f, 1.0f) : 0.0f;
    const float k = std::clamp(_fallingCurve.Evaluate(1.0f - r), 0.0f, 1.0f);
    transform().SetPosition(_startPosition + (_targetPosition - _startPosition) * k);
}

void BombFish::OnFixedUpdateNetwork(float floatTick)
{
    (void)floatTick;
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr || !HasLevelData())
    {
        return;
    }
    // Runs once per spawn. The jump to the target also places the fish exactly on peers where
    // Render does not move it, and completes a fall that the last frame left short.
    if (!_localOnInstalled)
    {
        _localOnInstalled = true;
        if (HasStateAuthority())
        {
            LifeTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, _entireLifeTime);
        }
        transform().SetPosition(_targetPosition);
    }
    // The search repeats each step until it finds someone. The choice is then kept for the rest of
    // the spawn, so the rise is started only once.
    if (_selectedTarget == nullptr && EffectState.Get() == VTEffectState::Spawned)
    {
        _selectedTarget = TryFindTarget();
        if (_selectedTarget != nullptr)
        {
            // The rise spans many frames, so it is left to run by itself; the spawn's token
            // cancels it when this spawn ends.
            Platform::Task<void> rise = SetLaunchDelay(_launchDelay, _floatingHeight, SpawnToken());
            rise.Forget();
        }
    }
}

IAgent* BombFish::TryFindTarget() const
{
    const IAgent* owner = Owner();
    if (owner == nullptr)
    {
        return nullptr;
    }
    std::array<Platform::Collider*, SEARCH_COLLIDERS> colliders{};
    // The buffer bounds the search to SEARCH_COLLIDERS colliders, and a runner with several
    // colliders can take more than one place.
    const int found = Platform::Physics::OverlapSphereNonAlloc(transform().Position(), _searchRadius,
                                                               std::span<Platform::Collider*>(colliders),
                                                               Platform::LayerMask::GetMask({"Player"}));
    IAgent* chosen = nullptr;
    for (int i = 0; i < found; ++i)
    {
        IAgent* agent = colliders[static_cast<std::size_t>(i)]->GetComponentInParent<IAgent>();
        if (agent == nullptr || agent->PlayerRef() == owner->PlayerRef() || agent->IsDead() ||
            !agent->IsTargetOn())
        {
            continue;
        }
        // The comparison is strict, so the first one found wins a tie: with ranks 3, 1 and 1, the
        // second runner is chosen.
        if (chosen == nullptr || chosen->IsDead() || !chosen->IsTargetOn() || Rank(*agent) < Rank(*chosen))
        {
            chosen = agent;
        }
    }
    return chosen;
}

Platform::Task<void> BombFish::SetLaunchDelay(float delay, float floatingHeight,
                                              Platform::CancellationToken token)
{
    // Both ends are fixed here, so each frame interpolates between constants and no error builds
    // up.
    const Platform::Vector3 start = _targetPosition;
    const Platform::Vector3 launch = _targetPosition + Platform::Vector3(0.0f, floatingHeight, 0.0f);
    const Platform::Quaternion r0 = transform().Rotation();
    const Platform::Vector3 euler = r0.EulerAngles();
    // The side is decided once, at the start of the rise: a victim at a greater x gives a yaw of
    // 90, any other -90. Its later movement does not turn the fish.
    const bool right = _selectedTarget != nullptr && _selectedTarget->AgentTransform().Position().x > start.x;
    const Platform::Quaternion r1 =
        Platform::Quaternion::Euler(Wrapped(euler.x), right ? 90.0f : -90.0f, Wrapped(euler.z));
    try
    {
        float elapsed = 0.0f;
        while (elapsed < delay && HasState() && EffectState.Get() == VTEffectState::Spawned)
        {
            elapsed += Runner() != nullptr ? Runner()->DeltaTime() : 0.0f;
            // The rise ends LAUNCH_HOLD before the delay does. With a delay of 1.0, an elapsed 0.4
            // gives t = 0.4 / 0.8 = 0.5, and from 0.8 on the fish waits at the top. A delay of 0.2
            // or less goes straight to t = 1, which avoids dividing by zero.
            const float rising = delay - LAUNCH_HOLD;
            const float t = rising > 0.0f ? std::clamp(elapsed / rising, 0.0f, 1.0f) : 1.0f;
            transform().SetPosition(start + (launch - start) * t);
            transform().SetRotation(Platform::Quaternion::Lerp(r0, r1, t));
            Platform::Task<void> frame = Platform::NextFrame(token);
            co_await frame;
        }
        // The loop also ends when the state is gone or the effect has left Spawned; only a
        // completed delay may launch.
        if (!HasState() || EffectState.Get() != VTEffectState::Spawned)
        {
            co_return;
        }
        // Sets the exact end pose, which the loop never reaches when the delay is zero.
        transform().SetPosition(launch);
        transform().SetRotation(r1);
        if (Platform::Animator* animator = _animator.Get())
        {
            animator->Play("Launch");
        }
        ShowParticles(true);
        PlaySound(EffectRow() != nullptr ? EffectRow()->HitSoundId : 0);
        Platform::Task<void> hold = Platform::Delay(LAUNCH_HOLD, Platform::DelayType::DeltaTime, token);
        co_await hold;
        // Checked again because the effect may have ended during the hold. Writing Hit is what
        // makes Despawned spawn the second stage.
        if (IsValidEffect() && HasStateAuthority())
        {
            EffectState = VTEffectState::Hit;
        }
    }
    catch (const Platform::OperationCanceledException&)
    {
        // Its spawn ended first.
    }
}

void BombFish::SpawnLaunch(Platform::Net::NetworkRunner& runner)
{
    const Data::EffectData* row = EffectRow();
    // The row's hit effect is the second stage: its id finds the row whose path gives the template
    // to spawn.
    const auto* launchRow =
        row != nullptr ? Data::DataManager::Instance().EffectData().Find(row->HitEffectId) : nullptr;
    Core::INetworkObjectPoolManager* pools = Core::VT::NetworkObjectPoolManager();
    Platform::GameObject* launch = launchRow != nullptr && *launchRow != nullptr && pools != nullptr
                                       ? pools->Get((*launchRow)->EffectPath)
                                       : nullptr;
    if (row == nullptr || launch == nullptr)
    {
        Core::DebugPrint::LogError("Item", "bomb fish: no template for its launch");
        return;
    }
    // Angles are brought into 0 to 360 before the row's rotation is added, so a yaw of -90 enters
    // the sum as 270.
    const Platform::Vector3 euler = transform().EulerAngles();
    const Platform::Quaternion rotation = Platform::Quaternion::Euler(
        Platform::Vector3(Wrapped(euler.x), Wrapped(euler.y), Wrapped(euler.z)) + row->Rotation);
    // Gathered into locals so that the spawn callback captures copies and does not read this
    // fish's fields, which Despawned resets.
    const int launchId = row->HitEffectId;
    const int itemId = ItemId();
    const int level = NetworkData.Get().SkillLevel;
    const Data::SkillData* skill = SkillRow();
    const Platform::Net::NetworkId victim =
        _selectedTarget != nullptr ? _selectedTarget->NetworkId() : Platform::Net::NetworkId();
    // The launch inherits what is left of the lifetime: a fish with 30 s that launches after 18 s
    // passes on 12. A timer that is not running passes on 0.
    const float remaining =
        LifeTimer.Get().IsRunning() ? LifeTimer.Get().RemainingTime(runner).value_or(0.0f) : 0.0f;
    runner.Spawn(*launch, transform().Position(), rotation, Object()->InputAuthority(),
                 [=](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& spawned)
                 {
                     if (auto* second = spawned.GetComponent<BombFishLaunch>())
                     {
                         second->SetData(launchId, itemId, level, skill, victim, remaining);
                     }
                 });
}

void BombFish::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    if (hasState && HasStateAuthority())
    {
        if (EffectState.Get() == VTEffectState::Hit)
        {
            // Must come before the resets below, since it reads the selected target and the
            // networked record.
            SpawnLaunch(runner);
        }
        FallingTimer = Platform::Net::TickTimer::None();
        if (Owner() != nullptr)
        {
            WriteItemHit(EffectState.Get() == VTEffectState::Hit);
        }
    }
    ShowParticles(false);
    _localOnInstalled = false;
    _selectedTarget = nullptr;
    VTNetworkEffect::Despawned(runner, hasState);
}

void BombFish::ShowParticles(bool shown)
{
    // A fish without a particle root simply shows none.
    if (Platform::Transform* particles = _particleRoot.Get())
    {
        particles->gameObject().SetActive(shown);
    }
}

void BombFish::PlaySound(int soundId)
{
    // Zero stands for no sound, which is also what the launch passes when the effect row is
    // missing.
    if (soundId > 0)
    {
        ItemKindShow::Sound(soundId, transform().Position(), Core::SoundManager::SameClipPlayType::Skip);
    }
}

} // namespace Vantrel::Engine::Item
