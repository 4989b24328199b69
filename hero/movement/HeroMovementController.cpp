/*
 * Holds the life cycle, jump and slide entry, tick upkeep and prediction state of a runner's
 * movement. Spawning finds the agent and resets the motion; each tick then takes the published
 * settings, ends expired boosts and refreshes the rank catch-up. State is split in two: networked
 * properties, and per-peer values (_local, AutoRunDirection and the tuned settings) that
 * SaveLocalState and RestoreLocalState keep by tick so a step can be replayed. Most methods that
 * touch networked state check HasState first, and agent calls are skipped while no agent is found.
 */
#include "hero/movement/HeroMovementController.h"

#include "data/tables/EnumTraits.h"
#include "data/tables/MissionMeasureType.h"
#include "data/tables/MissionPropertyType.h"
#include "data/tables/MissionType.h"
#include "data/tables/ModeType.h"
#include "framework/metrics/VTMetricsManager.h"
#include "hero/VTHeroController.h"
#include "hero/VTNetworkObjectController.h"
#include "hero/movement/IMovementBoostService.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/modes/IGamePlayDataManager.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Vantrel::Engine
{
namespace
{

using MovementStates = ObjectStates::MovementStates;

// The settings a predicting peer keeps with each tick: those the stats (and buffs) feed, then Gravity.
using SettingSlot = float HeroMovementController::*;
// The order is a contract: an index here is also the index in StatSettings and in the saved
// Settings, so peers must agree on it. FollowStatSettings walks just the first StatSettingCount
// entries, while saving and restoring walk them all. A new stat-fed setting therefore belongs
// before Gravity, with the counts raised to match.
constexpr std::array<SettingSlot, MovementLocalState::SettingCount> kSettingSlots{
    &HeroMovementController::MaxSpeed,
    &HeroMovementController::Endurance,
    &HeroMovementController::WireShootingSpeed,
    &HeroMovementController::WireStartMovingSpeed,
    &HeroMovementController::WireMovingAccel,
    &HeroMovementController::GroundMaxSpeed,
    &HeroMovementController::AirMaxSpeed,
    &HeroMovementController::SlopeMaxSpeed,
    &HeroMovementController::GroundFriction,
    &HeroMovementController::AirFriction,
    &HeroMovementController::SlopeFriction,
    &HeroMovementController::WallSlideFriction,
    &HeroMovementController::WallClimbFriction,
    &HeroMovementController::GravityRatio,
    &HeroMovementController::GroundAccel,
    &HeroMovementController::AirAccel,
    &HeroMovementController::SlideBrake,
    &HeroMovementController::GroundDeceleration,
    &HeroMovementController::AirDeceleration,
    &HeroMovementController::GroundMaxSpeedLerpSpeed,
    &HeroMovementController::AirMaxSpeedLerpSpeed,
    &HeroMovementController::SlopeMaxSpeedLerpSpeed,
    &HeroMovementController::Gravity,
};

constexpr std::size_t kDebugCapacity = 128;

} // namespace

void HeroMovementController::Awake()
{
    Controller();
    _networkController = GetComponentInChildren<VTNetworkObjectController>(true);
    _debugText.reserve(kDebugCapacity);
}

// The agent lookup in Awake must come before Reset, which clears the agent's animator switches and
// item slots. The history is emptied so that no tick of an earlier life can be restored.
void HeroMovementController::Spawned()
{
    NetworkCharacterTransform::Spawned();
    Awake();
    _localHistory.Clear();
    Reset();
}

void HeroMovementController::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    // The runner's own player reference: its player's record may be despawned before it (a session that
    // shuts down despawns the records first).
    const bool state = _networkController != nullptr && hasState;
    const Platform::Net::PlayerRef player =
        state ? _networkController->PlayerRef() : Platform::Net::PlayerRef();
    // Player and hero id are read before the base class despawns. Without state the player stays
    // none, and the mission record below is then skipped.
    const std::int32_t heroId = state ? _networkController->DataID.Get() : 0;
    NetworkCharacterTransform::Despawned(runner, hasState);
    if (IGamePlayDataManager* records = IGamePlayDataManager::Instance();
        records != nullptr && !player.IsNone())
    {
        MissionRecord record;
        record.MeasureType = Data::MissionMeasureType::Distance;
        // Whole units are reported, rounded down: 123.9 counts as 123.
        record.MeasureValue = std::floor(_moveDistance);
        record.Properties.emplace_back(Data::MissionPropertyType::Hero, heroId);
        records->UpdateGamePlayData(player, Data::MissionType::TotalMoveDistance, record);
    }
    // Cleared even when nothing was recorded, so a component that spawns again does not report the
    // old distance twice.
    _moveDistance = 0.0f;
}

float HeroMovementController::DeltaTime() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    return runner != nullptr ? runner->DeltaTime() : 0.0f;
}

IAgent* HeroMovementController::Agent() const
{
    return _networkController;
}

void HeroMovementController::SetAgentBool(std::string_view name, bool value)
{
    if (_networkController != nullptr)
    {
        _networkController->SetBool(name, value);
    }
}

// Null covers both a missing agent and one whose networked state does not exist yet, so callers
// can compare states without checking either.
MovementStates HeroMovementController::CurrentMovementState() const
{
    return _networkController != nullptr && _networkController->HasState()
               ? _networkController->MovementState()
               : MovementStates::Null;
}

void HeroMovementController::SetMovementStateIfAgent(MovementStates state)
{
    if (_networkController != nullptr && _networkController->HasState())
    {
        _networkController->SetMovementState(state);
    }
}

float HeroMovementController::FacingX() const
{
    return transform().Forward().x;
}

// Decides whether a jump may start but does not count it; JumpedCount is raised elsewhere, as in
// ForceJump. Ground and wall slide clear the count before the limit is tested, so they give back
// the full number of jumps, while hooking a wire does not. With JumpMaxCount 2, counts 0 and 1
// pass and 2 is refused.
bool HeroMovementController::BeginJump()
{
    const MovementStates state = CurrentMovementState();
    if (IsGrounded.Get() || state == MovementStates::WallSliding)
    {
        JumpedCount = 0;
    }
    if (JumpedCount.Get() >= JumpMaxCount)
    {
        // The negative value marks a refusal for WriteJumpMetric, which then writes "0".
        WriteJumpMetric(Core::VTMetricsManager::JumpUse, -1);
        return false;
    }
    const char* name = state == MovementStates::WallSliding   ? Core::VTMetricsManager::WallJumpUse
                       : state == MovementStates::HookingWire ? Core::VTMetricsManager::WireJumpUse
                                                              : Core::VTMetricsManager::JumpUse;
    // Reports the number this jump will have, so the first one is written as 1.
    WriteJumpMetric(name, JumpedCount.Get() + 1);
    JumpTimer = Platform::Net::TickTimer::None();
    return true;
}

// Writes in headless mode only, and needs an agent. The reference comes from the player's record
// when there is one, otherwise from the agent's own.
void HeroMovementController::WriteJumpMetric(const char* name, std::int32_t value) const
{
    if (!Core::CommandLineUtils::IsHeadlessMode() || _networkController == nullptr)
    {
        return;
    }
    const IPlayer* player = _networkController->Player();
    const Platform::Net::PlayerRef ref =
        player != nullptr ? player->PlayerRef() : _networkController->PlayerRef();
    if (value < 0)
    {
        // A refused jump is counted with the value "0" and nothing else.
        Core::VTMetricsManager::Instance().WriteMetrics(ref, name, "0", Core::VTMetricUnit::Count);
        return;
    }
    const IGameModeManager* modes = IGameModeManager::Instance();
    const std::string mode = modes != nullptr ? Data::EnumToString(modes->Mode()) : std::string();
    Core::VTMetricsManager::Instance().WriteMetrics(
        ref, name, std::to_string(value), Core::VTMetricUnit::Count,
        {Core::VTMetricDimension::New("agent_count", std::to_string(AgentManager::AllAgents().size())),
         Core::VTMetricDimension::New("mode", mode)});
}

// Unlike BeginJump it tests no limit, so the count can pass JumpMaxCount and a later BeginJump in
// the air is refused.
void HeroMovementController::ForceJump()
{
    IsGrounded = false;
    JumpedCount = JumpedCount.Get() + 1;
    const float vx = Velocity.Get().x;
    // The result keeps the size of the speed, not just its sign: -7.6 gives -8. A runner with no
    // horizontal speed takes the whole part of its facing instead.
    const float k = std::fabs(vx) > std::numeric_limits<float>::denorm_min() ? Platform::Mathf::Round(vx)
                                                                             : std::trunc(FacingX());
    JumpDirection = Platform::Vector3(k, 0.0f, 0.0f);
}

void HeroMovementController::EndJump()
{
    SetMovementStateIfAgent(MovementStates::JumpingEnd);
}

bool HeroMovementController::BeginSlide()
{
    // The absolute speed counts, so both directions qualify: with a threshold of 5, -6 may slide
    // and 4.9 may not. Refused slides write no metric.
    if (std::fabs(Velocity.Get().x) < SlideBeginThreshold)
    {
        return false;
    }
    if (Core::CommandLineUtils::IsHeadlessMode() && _networkController != nullptr)
    {
        Core::VTMetricsManager::Instance().WriteMetrics(_networkController->PlayerRef(),
                                                        Core::VTMetricsManager::SlideUse, "1",
                                                        Core::VTMetricUnit::Count);
    }
    return true;
}

void HeroMovementController::Stumble()
{
    // Endurance is itself a published setting, so it is refreshed first and the peers scale by the
    // same value.
    FollowStatSettings();
    // Endurance 50 turns a speed of 12 into 6. The clamp makes 100 or more still cost 1 %, and a
    // negative value stops the runner instead of reversing it.
    Velocity = Velocity.Get() * (std::clamp(Endurance, 0.0f, 99.0f) / 100.0f);
}

void HeroMovementController::Reset()
{
    if (!HasState())
    {
        return;
    }
    Velocity = Platform::Vector3();
    IsForcedMovement = false;
    JumpedCount = 0;
    JumpTimer = Platform::Net::TickTimer::None();
    InputDirection = Platform::Vector2();
    _local.CapKindValue = static_cast<std::int32_t>(MaxSpeedType::Ground);
    Gravity = OriginalGravity;
    IsStartInstantBoost = false;
    InstantBoostTimer = Platform::Net::TickTimer::None();
    // Only the timer is stopped here; the buff's extras go with the next FixedUpdateNetwork, which
    // calls ClearBuff when the timer is not running.
    _local.BuffBoostTimer = Platform::Net::TickTimer::None();
    if (_networkController != nullptr)
    {
        _networkController->SetBool("Ramp", false);
        _networkController->SetBool("TrailEffect", false);
        // The agent has networked state of its own, which may not exist yet although this
        // component's does, so the item slots need a separate check.
        if (_networkController->HasState())
        {
            _networkController->ItemSlots.Clear();
        }
        // Hiding and buff materials exist on the hero controller; any other kind of agent skips
        // this part.
        if (auto* hero = dynamic_cast<VTHeroController*>(_networkController))
        {
            hero->Hide(false);
            hero->SetBuffsMaterial(false, {Data::BuffType::Stealth, Data::BuffType::SuperArmor});
        }
    }
    _local.RankGroundMaxAdditionalSpeed = 0.0f;
    _local.RankAirMaxAdditionalSpeed = 0.0f;
    _local.RankSlopeMaxAdditionalSpeed = 0.0f;
    _local.FeverGroundMaxAdditionalSpeed = 0.0f;
    _local.FeverAirMaxAdditionalSpeed = 0.0f;
    _local.FeverSlopeAdditionalSpeed = 0.0f;
    BoostEffectParam.Clear();
}

void HeroMovementController::FixedUpdateNetwork()
{
    NetworkCharacterTransform::FixedUpdateNetwork();
    const Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr || !HasState())
    {
        return;
    }
    // Settings come first so that the rest of the tick works with the published values.
    FollowStatSettings();
    if (_local.BuffBoostTimer.ExpiredOrNotRunning(*runner))
    {
        _local.ClearBuff();
    }
    // This also holds when no boost was ever started, so Gravity returns to OriginalGravity every
    // tick outside an instant boost. A change to Gravity made elsewhere lasts no longer than that.
    if (InstantBoostTimer.Get().ExpiredOrNotRunning(*runner))
    {
        IsStartInstantBoost = false;
        Gravity = OriginalGravity;
    }
    BoostByRank();
}

void HeroMovementController::FollowStatSettings()
{
    if (!HasState())
    {
        return;
    }
    // The authority writes its values and then reads them back through the same loop as the other
    // peers, so all of them step with what is stored in the array.
    if (HasStateAuthority())
    {
        for (std::size_t i = 0; i < MovementLocalState::StatSettingCount; ++i)
        {
            StatSettings.Set(i, this->*kSettingSlots[i]);
        }
        HasStatSettings = true;
    }
    // Until the first publication the array holds no real settings; a peer keeps its own values
    // rather than take those.
    if (!HasStatSettings.Get())
    {
        return;
    }
    for (std::size_t i = 0; i < MovementLocalState::StatSettingCount; ++i)
    {
        this->*kSettingSlots[i] = StatSettings.Get(i);
    }
}

void HeroMovementController::SaveLocalState(Platform::Net::Tick tick)
{
    // AutoRunDirection and the settings live outside _local, so they are copied in before the
    // store; anything per peer that the step reads and that is missing here would not be rewound.
    _local.AutoRunDirection = AutoRunDirection;
    for (std::size_t i = 0; i < kSettingSlots.size(); ++i)
    {
        _local.Settings[i] = this->*kSettingSlots[i];
    }
    _localHistory.Store(tick, _local);
}

void HeroMovementController::RestoreLocalState(Platform::Net::Tick tick)
{
    // Dropped before the lookup, so a pending one-shot reaction does not survive a rewind even
    // when the tick is no longer kept.
    _onCollisionAction = nullptr;
    const MovementLocalState* kept = _localHistory.Find(tick);
    // Without a kept record the present local values stay in use.
    if (kept == nullptr)
    {
        return;
    }
    _local = *kept;
    AutoRunDirection = kept->AutoRunDirection;
    for (std::size_t i = 0; i < kSettingSlots.size(); ++i)
    {
        this->*kSettingSlots[i] = kept->Settings[i];
    }
}

void HeroMovementController::OnVelocityChanged()
{
    const Platform::Vector3 velocity = Velocity.Get();
    // Subscribers get one copy of the velocity, and empty entries are skipped. A subscriber must
    // not add or remove entries during the call, as that could invalidate the loop.
    for (const auto& subscriber : VelocityChangedCallback)
    {
        if (subscriber)
        {
            subscriber(velocity);
        }
    }
}

} // namespace Vantrel::Engine
