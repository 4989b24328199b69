/*
 * Drives a runner's grappling wire as a small state machine whose state lives in the networked
 * WireAbilityNetworkState component. ShootWire takes a ready wire to ShotWire, and Cancel lets go
 * of a shot or hooked one, with a boost if a hooked wire is released at a valid moment. Changes
 * other than the shot itself go through ChangeState, which stores the new state and runs its entry
 * step; UnHookedWire passes straight on to Ready. DisableWire brings rope, hook and record back to
 * the hand and is shared by spawn, despawn and every return to Ready.
 */
#include "items/wire/WireAbility.h"

#include "data/tables/DataManager.h"
#include "data/tables/EnumTraits.h"
#include "data/tables/HeroLevelData.h"
#include "data/tables/ModeType.h"
#include "framework/core/VT.h"
#include "framework/metrics/VTMetricsManager.h"
#include "framework/tools/CommandLineUtils.h"
#include "framework/tools/UtilsSceneTree.h"
#include "hero/VTNetworkObjectController.h"
#include "hero/movement/HeroMovementController.h"
#include "items/wire/WireAbilityNetworkState.h"
#include "items/wire/WireHook.h"
#include "match/core/hero/IRunnerMotion.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "match/core/modes/HapticTriggerEvent.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/modes/IHapticAndCameraShakeManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"

#include <cmath>
#include <vector>

namespace Vantrel::Engine::Item
{

using Platform::Vector3;
using MovementStates = ObjectStates::MovementStates;

namespace
{

constexpr const char* kHookModelEffect = "VP_wirehook_object01";

// Flattens a point onto the plane of play: (3, 2, 0.4) becomes (3, 2, 0).
Vector3 XY(const Vector3& v)
{
    return Vector3(v.x, v.y, 0.0f);
}

} // namespace

WireAbility::~WireAbility()
{
    // Wakes a DelayReady that is still waiting, so it ends instead of outliving the ability's
    // interest in it.
    _delayReady.Cancel();
}

void WireAbility::PreInitialization()
{
    Ability::PreInitialization();
    _wireHook = gameObject().GetComponentInChildren<WireHook>(true);
    if (WireHook* hook = _wireHook.Get())
    {
        _lineRenderer = hook->gameObject().GetComponentInChildren<Platform::LineRenderer>(true);
    }
    if (auto* state = gameObject().GetComponent<WireAbilityNetworkState>())
    {
        state->Bind(this);
    }
}

void WireAbility::Initialization()
{
    Ability::Initialization();
    const Data::DataStore& data = Data::DataManager::Instance();
    // A constant missing from the tables reads as 0.
    _wireShootAngle = data.GetGamePlayConsts("wire_shoot_angle", 0.0f);
    _wireMaxLength = data.GetGamePlayConsts("wire_length", 0.0f);
    _wireMaximumAngle = data.GetGamePlayConsts("wire_maximum_angle", 0.0f);
    const Platform::Transform* model = Model() != nullptr ? &Model()->transform() : &transform();
    // The hand is looked up before the rope is set out, because HandPosition below depends on it.
    // The model is searched first, then the whole object; if neither has the bone, HandPosition
    // falls back to the object's own position.
    _hookOriginTransform = Tools::Utils::RecursiveFindChild(model, kHandBoneName);
    if (_hookOriginTransform.Get() == nullptr && model != &transform())
    {
        _hookOriginTransform = Tools::Utils::RecursiveFindChild(&transform(), kHandBoneName);
    }
    _wireRopeSpring = LevelObjects::WireRopeSpring({}, _lineRenderer.Get());
    if (Platform::LineRenderer* line = _lineRenderer.Get())
    {
        // A rope of quality n gets n + 1 points, so 10 gives 11, all of them in the hand. Later
        // resets take their count from the line itself.
        line->SetPositions(
            std::vector<Vector3>(static_cast<std::size_t>(_wireRopeSpring.Quality()) + 1, HandPosition()));
    }
}

// ---- reading -------------------------------------------------------------------------------------------

WireAbilityNetworkState* WireAbility::NetworkState() const
{
    // The found component is cached, but a miss is not: while the reference is empty, each call
    // searches again.
    if (WireAbilityNetworkState* known = _networkState.Get())
    {
        return known;
    }
    WireAbilityNetworkState* found = gameObject().GetComponent<WireAbilityNetworkState>();
    _networkState = Platform::Ref<WireAbilityNetworkState>(found);
    return found;
}

// Like the readers below, this checks HasState before touching a networked value and otherwise
// answers with a resting default: a ready wire, empty data, no boost, tick 0. Callers can
// therefore ask at any time, but cannot tell a resting wire from one without state.
IWireAbility::WireState WireAbility::State() const
{
    const WireAbilityNetworkState* state = NetworkState();
    return state != nullptr && state->HasState() ? state->WireState.Get() : WireStates::Ready;
}

WireAbilityData WireAbility::Data() const
{
    const WireAbilityNetworkState* state = NetworkState();
    return state != nullptr && state->HasState() ? state->NetworkedAbilityData.Get() : WireAbilityData{};
}

bool WireAbility::ActiveWireBoost() const
{
    const WireAbilityNetworkState* state = NetworkState();
    return state != nullptr && state->HasState() && state->ActiveWireBoost.Get();
}

std::int32_t WireAbility::HookStartTick() const
{
    const WireAbilityNetworkState* state = NetworkState();
    return state != nullptr && state->HasState() ? state->HookStartTick.Get() : 0;
}

Vector3 WireAbility::HandPosition() const
{
    const Platform::Transform* hand = _hookOriginTransform.Get();
    return XY(hand != nullptr ? hand->Position() : transform().Position());
}

VTNetworkObjectController* WireAbility::Agent() const
{
    if (VTNetworkObjectController* known = _agent.Get())
    {
        return known;
    }
    // The cast gives null for an owner whose agent is of another kind, so callers have to check
    // the result.
    auto* found = Owner() != nullptr ? dynamic_cast<VTNetworkObjectController*>(Owner()->Agent()) : nullptr;
    _agent = Platform::Ref<VTNetworkObjectController>(found);
    return found;
}

HeroMovementController* WireAbility::Movement() const
{
    VTNetworkObjectController* agent = Agent();
    return agent != nullptr ? agent->NetworkCC() : nullptr;
}

IRunnerMotion* WireAbility::Motion() const
{
    VTNetworkObjectController* agent = Agent();
    return agent != nullptr ? agent->Motion() : nullptr;
}

Platform::Net::NetworkRunner* WireAbility::NetRunner() const
{
    const WireAbilityNetworkState* state = NetworkState();
    return state != nullptr ? state->Runner() : nullptr;
}

bool WireAbility::HasStateAuthority() const
{
    const WireAbilityNetworkState* state = NetworkState();
    return state != nullptr && state->HasStateAuthority();
}

bool WireAbility::HasInputAuthority() const
{
    const WireAbilityNetworkState* state = NetworkState();
    return state != nullptr && state->HasInputAuthority();
}

// Without a runner every tick counts as forward. Cancel relies on this to keep one-off feedback
// out of ticks that are simulated again.
bool WireAbility::IsForwardTick() const
{
    const Platform::Net::NetworkRunner* runner = NetRunner();
    return runner == nullptr || runner->IsForward();
}

std::int32_t WireAbility::CurrentTick() const
{
    const Platform::Net::NetworkRunner* runner = NetRunner();
    return runner != nullptr ? runner->Tick().Raw : 0;
}

float WireAbility::TickLength() const
{
    const Platform::Net::NetworkRunner* runner = NetRunner();
    return runner != nullptr ? runner->DeltaTime() : 0.0f;
}

float WireAbility::Facing() const
{
    return transform().Forward().x;
}

// Turns an elevation into a direction on the side given by xSign. For 30 degrees, 1 gives about
// (0.87, 0.5) and -1 gives (-0.87, 0.5): x is mirrored while the height stays. That holds for
// signs of 1 and -1; 0 gives a zero vector.
Vector3 WireAbility::XYDegree(float degree, float xSign)
{
    const float d = degree * Platform::Mathf::Deg2Rad;
    return Vector3(xSign * std::cos(xSign * d), xSign * std::sin(xSign * d), 0.0f);
}

// ---- spawn and despawn ---------------------------------------------------------------------------------

void WireAbility::OnSpawned()
{
    WireAbilityNetworkState* state = NetworkState();
    if (state == nullptr)
    {
        return;
    }
    // Only a peer that simulates the object writes the networked record; the others just reset
    // their visuals in DisableWire below.
    if (state->Object() != nullptr && state->Object()->IsSimulatedHere())
    {
        state->WireState = WireStates::Ready;
        WireAbilityData data = state->NetworkedAbilityData.Get();
        data.StartTick = 0;
        state->NetworkedAbilityData = data;
    }
    DisableWire();
    VTNetworkObjectController* agent = Agent();
    if (agent == nullptr)
    {
        Platform::Debug::LogError("WireAbility: the wire belongs on a runner, and this object has none");
        return;
    }
    const Data::HeroLevelData* row =
        Data::DataManager::Instance().GetHeroLevelData(agent->DataID.Get(), agent->Level.Get());
    // Returning here leaves the boost and acceleration values as they were, and the hook model and
    // rope tint untouched.
    if (row == nullptr)
    {
        Platform::Debug::LogError("WireAbility: no hero level row for hero " +
                                  std::to_string(agent->DataID.Get()) + " at level " +
                                  std::to_string(agent->Level.Get()));
        return;
    }
    for (std::size_t i = 0; i < _wireBoostAngle.size(); ++i)
    {
        // A row with fewer angles than the array fills the rest with 0, so no value from an
        // earlier hero or level survives a respawn.
        _wireBoostAngle[i] = i < row->WireBoostAngle.size() ? row->WireBoostAngle[i] : 0.0f;
    }
    _wireBoostSpeed = row->WireBoostSpeed;
    for (std::size_t i = 0; i < _wireAccelerationAngle.size(); ++i)
    {
        _wireAccelerationAngle[i] =
            i < row->WireAccelerationAngle.size() ? row->WireAccelerationAngle[i] : 0.0f;
    }
    _wireDecelerationSpeed = row->WireDecelerationSpeed;
    // The pooled hook model is fetched once and kept over later spawns; it is fetched again only
    // when the reference has become empty.
    if (_wireHookModel.Get() == nullptr)
    {
        if (Core::IEffectPoolManager* pools = Core::VT::EffectPoolManager())
        {
            _wireHookModel = pools->Get(kHookModelEffect);
        }
        if (Platform::GameObject* model = _wireHookModel.Get())
        {
            model->SetActive(false);
        }
    }
    if (Platform::LineRenderer* line = _lineRenderer.Get())
    {
        // The own rope keeps its colour; every other runner's is tinted.
        Platform::Material& material = line->GetMaterial();
        if (HasInputAuthority())
        {
            material.DisableKeyword("_USEHUE");
        }
        else
        {
            material.EnableKeyword("_USEHUE");
        }
    }
}

void WireAbility::OnDespawned()
{
    // Cancelled first so that no pending DelayReady can change the state of a despawned wire. A
    // cancelled DelayReady leaves the running flag alone, so it is cleared here.
    _delayReady.Cancel();
    _delayReadyRunning = false;
    // DisableWire hides this effect too, but it returns early when there is no hand bone, so it is
    // hidden here in either case.
    if (Platform::GameObject* effect = _hookEffect.Get())
    {
        effect->SetActive(false);
    }
    if (Platform::GameObject* model = _wireHookModel.Get())
    {
        model->SetActive(false);
    }
    DisableWire();
}

// ---- presses and cancels -------------------------------------------------------------------------------

void WireAbility::ShootWire()
{
    WireAbilityNetworkState* state = NetworkState();
    if (state == nullptr || !state->HasState())
    {
        return;
    }
    // A press while the wire is out changes nothing, but is still counted as refused.
    if (state->WireState.Get() != WireStates::Ready)
    {
        WriteUseMetric(false);
        return;
    }
    // Read once, so that the record, the hook and every rope point start from the same spot.
    const Vector3 hand = HandPosition();
    // Written directly and not through ChangeState, whose ShotWire case has no entry step; all the
    // setup of a shot is in this method.
    state->WireState = WireStates::ShotWire;
    state->HookStartTick = CurrentTick();
    state->ActiveWireBoost = false;
    _hookOriginPosition = hand;
    WireAbilityData data = state->NetworkedAbilityData.Get();
    data.HookedPosition = hand;
    state->NetworkedAbilityData = data;
    if (VTNetworkObjectController* agent = Agent())
    {
        agent->SetMovementState(MovementStates::ShootingWire);
    }
    if (WireHook* hook = _wireHook.Get())
    {
        hook->transform().SetPosition(hand);
        hook->EnableCollider(true);
    }
    if (Platform::LineRenderer* line = _lineRenderer.Get())
    {
        line->SetPositions(std::vector<Vector3>(static_cast<std::size_t>(line->PositionCount()), hand));
    }
    WriteUseMetric(true);
}

// Lets go of the wire according to its state. Ready and UnHookedWire have nothing to release; a
// hooked wire may boost and then unhooks; a shot that has not hooked yet goes back to Ready
// without a boost. btnReleaseWire matters only for the hooked case, where false rules the boost
// out.
void WireAbility::Cancel(bool btnReleaseWire)
{
    WireAbilityNetworkState* state = NetworkState();
    if (state == nullptr || !state->HasState())
    {
        return;
    }
    switch (state->WireState.Get())
    {
    case WireStates::Ready:
    case WireStates::UnHookedWire:
        return;
    case WireStates::HookedWire:
    {
        IRunnerMotion* motion = Motion();
        const float vx = motion != nullptr ? motion->CurrentVelocity().x : 0.0f;
        if (motion != nullptr && vx != 0.0f)
        {
            // The run carries on the way the swing was moving: a velocity of -3 gives direction
            // -1. At zero this step leaves the direction alone.
            motion->SetAutoRunDirection(Platform::Vector2(vx > 0.0f ? 1.0f : -1.0f, 0.0f));
        }
        if (btnReleaseWire && ValidWireBoost())
        {
            // Flag and boost come before the change to UnHookedWire, which ends the forced motion
            // and runs through to Ready. The flag stays up across that change.
            state->ActiveWireBoost = true;
            WireBoost();
            // The vibration belongs to the player holding the controls, and only on a forward
            // tick, so a repeated simulation of the release does not buzz again.
            if (IsForwardTick() && HasInputAuthority())
            {
                if (IHapticAndCameraShakeManager* haptics = IHapticAndCameraShakeManager::Instance())
                {
                    haptics->Execute(HapticTriggerEvent::WireBoost);
                }
            }
        }
        ChangeState(WireStates::UnHookedWire);
        return;
    }
    default:
        ChangeState(WireStates::Ready);
        return;
    }
}

// ---- state changes -------------------------------------------------------------------------------------

void WireAbility::ChangeState(WireStates next)
{
    WireAbilityNetworkState* state = NetworkState();
    if (state == nullptr || !state->HasState())
    {
        return;
    }
    state->WireState = next;
    switch (next)
    {
    case WireStates::Ready:
        EnterReady();
        break;
    case WireStates::HookedWire:
        HookedWire();
        break;
    case WireStates::UnHookedWire:
        EnterUnHooked();
        break;
    case WireStates::ShotWire:
        break;
    }
}

void WireAbility::EnterReady()
{
    // A return to Ready by any route makes a pending delayed return pointless, and one left
    // waiting could cut short the next shot.
    _delayReady.Cancel();
    _delayReadyRunning = false;
    VTNetworkObjectController* agent = Agent();
    HeroMovementController* movement = Movement();
    // A runner in the middle of a skill keeps that movement state; otherwise the ground check
    // picks running or falling.
    if (agent != nullptr && movement != nullptr && agent->MovementState() != MovementStates::Skill)
    {
        agent->SetMovementState(movement->IsGrounded.Get() || movement->OnSlope(true)
                                    ? MovementStates::Running
                                    : MovementStates::Falling);
    }
    DisableWire();
    WireAbilityNetworkState* state = NetworkState();
    // Read after DisableWire, which may have just stored a new HookedPosition; a copy taken
    // earlier would put the old one back.
    WireAbilityData data = state->NetworkedAbilityData.Get();
    data.TotalAngle = 0.0f;
    state->NetworkedAbilityData = data;
    // The boost flag, when a release raised it, comes down in the next tick of the ready wire (see
    // ProcessAbility), so that every peer sees it change.
}

void WireAbility::EnterUnHooked()
{
    WireAbilityNetworkState* state = NetworkState();
    if (IRunnerMotion* motion = Motion())
    {
        motion->EndForcedMotion();
        // Uses the velocity as it stands now, after any boost Cancel has applied.
        motion->SetAutoRunDirection(
            Platform::Vector2(motion->CurrentVelocity().x >= 0.0f ? 1.0f : -1.0f, 0.0f));
        motion->LeaveOneJump();
    }
    WireAbilityData data = state->NetworkedAbilityData.Get();
    data.StartTick = 0;
    data.TotalAngle = 0.0f;
    // Stored before the change to Ready, since that path reads and rewrites the same record.
    // Storing this copy afterwards would undo its HookedPosition.
    state->NetworkedAbilityData = data;
    ChangeState(WireStates::Ready);
}

void WireAbility::DisableWire()
{
    const Platform::Transform* hand = _hookOriginTransform.Get();
    if (hand == nullptr)
    {
        return;
    }
    const Vector3 at = hand->Position();
    if (Platform::LineRenderer* line = _lineRenderer.Get())
    {
        line->SetEnabled(false);
        line->SetPositions(std::vector<Vector3>(static_cast<std::size_t>(line->PositionCount()), at));
    }
    if (WireHook* hook = _wireHook.Get())
    {
        hook->EnableCollider(false);
        hook->transform().SetPosition(at);
        hook->gameObject().SetActive(false);
    }
    // Rope and hook are reset on whichever peer calls this, but the record is written only where
    // the object is simulated.
    WireAbilityNetworkState* state = NetworkState();
    if (state != nullptr && state->HasState() && state->Object() != nullptr &&
        state->Object()->IsSimulatedHere())
    {
        WireAbilityData data = state->NetworkedAbilityData.Get();
        data.HookedPosition = at;
        state->NetworkedAbilityData = data;
    }
    if (Platform::GameObject* effect = _hookEffect.Get())
    {
        effect->SetActive(false);
    }
    _wireRopeSpring.Reset();
}

// Returns a shot wire to Ready after one tick length, unless it is cancelled or the state has
// moved on by then. It ends silently on cancellation and leaves _delayReadyRunning to whoever
// cancelled it, as EnterReady and OnDespawned do.
Platform::Task<void> WireAbility::DelayReady(Platform::CancellationToken token)
{
    // The ability can be destroyed during the wait, so after it the object is reached only through
    // this reference and never through this.
    Platform::Ref<WireAbility> self(this);
    const float wait = TickLength();
    try
    {
        Platform::Task<void> delay = Platform::Delay(wait, token);
        co_await delay;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    WireAbility* live = self.Get();
    if (live == nullptr)
    {
        co_return;
    }
    // Cleared before ChangeState, so the entry step for Ready already finds no delay marked as
    // running.
    live->_delayReadyRunning = false;
    // Only the state authority decides; a predicting client follows its state.
    if (live->HasStateAuthority() && live->State() == WireStates::ShotWire)
    {
        live->ChangeState(WireStates::Ready);
    }
}

// Records one press of the wire, in headless mode only. The value is 1 for an accepted press and 0
// for a refused one, so three presses with one refused make three records that sum to 2.
void WireAbility::WriteUseMetric(bool accepted) const
{
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        const VTNetworkObjectController* agent = Agent();
        if (agent == nullptr)
        {
            return;
        }
        const IGameModeManager* modes = IGameModeManager::Instance();
        const std::string mode = modes != nullptr ? Data::EnumToString(modes->Mode()) : std::string();
        Core::VTMetricsManager::Instance().WriteMetrics(
            agent->PlayerRef(), Core::VTMetricsManager::WireUse, accepted ? "1" : "0",
            Core::VTMetricUnit::Count,
            {Core::VTMetricDimension::New("agent_count", std::to_string(AgentManager::AllAgents().size())),
             Core::VTMetricDimension::New("mode", mode)});
    }
    else
    {
        (void)accepted;
    }
}

} // namespace Vantrel::Engine::Item
