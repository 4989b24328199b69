#pragma once

#include "items/wire/WireAbilityData.h"
#include "levelobjects/area/WireRopeSpring.h"
#include "match/core/items/IWireAbility.h"
#include "match/core/levelobjects/model/Ability.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/RaycastHit.h"

#include <array>
#include <cstdint>

namespace Vantrel::Platform
{
class GameObject;
class LineRenderer;
class ShapeList;
class Transform;
} // namespace Vantrel::Platform

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine
{
class HeroMovementController;
class IRunnerMotion;
class VTNetworkObjectController;
} // namespace Vantrel::Engine

namespace Vantrel::Engine::Item
{

class WireAbilityNetworkState;
class WireHook;

// The runner's wire hook. A press shoots the hook from the left hand, upwards and forwards at the game's
// shoot angle; the hook flies faster every tick until it strikes ground or passes the wire's length. A hook
// that strikes a "WireArea" surface latches (on the state authority), and the runner swings around the hook
// point until the wire is let go, the swing passes the maximum angle, or the runner slides down a wall; let
// go inside a boost window of the swing, the runner gets a wire boost. Other ground sends the hook back.
//
// The state lives in the WireAbilityNetworkState beside this ability. Flight and swing read and write only
// that state, the runner's networked movement state and its pose, so a predicting client runs them again
// bit for bit. Each state change does its simulation work at once, inside the tick that makes it; the
// change callbacks (every peer, once) do only the looks: rope, hook model, effects, sound and the
// "WireBoost" text. The boost flag stays raised until the next tick of a ready wire, so that every peer sees
// it change.
class WireAbility final : public Platform::Cloneable<WireAbility, Ability>, public IWireAbility
{
public:
    using WireStates = IWireAbility::WireState;

    static constexpr float HOOK_OFFSET_Y = 1.0f;
    static constexpr float WIRE_INDICATOR_RADIOUS = 2.0f;
    static constexpr const char* kHandBoneName = "Bip001 L Hand";

    WireAbility() = default;
    WireAbility(const WireAbility& other) : Cloneable(other) {}
    ~WireAbility() override;

    // ---- IWireAbility
    void ShootWire() override;
    void Cancel(bool btnReleaseWire) override;
    WireStates State() const override;

    // ---- ability hooks
    void Initialization() override;
    void ProcessAbility() override;
    void RenderProcessAbility() override;

    // ---- library hooks, handed on by the network state
    void OnSpawned();
    void OnDespawned();
    void OnWireStateChange();
    void OnActiveWireBoostChange();

    // The direction (s cos(s d), s sin(s d), 0) of `degree` for the facing sign `xSign`.
    static Platform::Vector3 XYDegree(float degree, float xSign);

    // ---- reading
    WireAbilityNetworkState* NetworkState() const;
    WireAbilityData Data() const;
    bool ActiveWireBoost() const;
    std::int32_t HookStartTick() const;
    WireHook* Hook() const { return _wireHook.Get(); }
    const LevelObjects::WireRopeSpring& RopeSpring() const { return _wireRopeSpring; }
    // The hand position: the hand bone's world position with z 0 (the ability's own position without one).
    Platform::Vector3 HandPosition() const;
    float ShootAngle() const { return _wireShootAngle; }
    float MaxLength() const { return _wireMaxLength; }
    float MaximumAngle() const { return _wireMaximumAngle; }
    const std::array<float, 4>& BoostAngle() const { return _wireBoostAngle; }
    const Platform::Vector3& BoostSpeed() const { return _wireBoostSpeed; }
    const std::array<float, 2>& AccelerationAngle() const { return _wireAccelerationAngle; }
    float DecelerationSpeed() const { return _wireDecelerationSpeed; }
    // The hand position at the newest shot.
    const Platform::Vector3& HookOriginPosition() const { return _hookOriginPosition; }
    // Whether letting go now gives the boost.
    bool ValidWireBoost() const;

    // The boost-range indicator of a latched wire, drawn on the shape list (input authority, every frame).
    void DrawWireBoostRange(Platform::ShapeList& shapes) const;

protected:
    void PreInitialization() override;
    void LateUpdate() override;

private:
    friend class WireAbilityNetworkState;

    // The state component on this object and the runner above it, each found once it is there (a copy
    // finds its own).
    mutable Platform::Ref<WireAbilityNetworkState> _networkState;
    mutable Platform::Ref<VTNetworkObjectController> _agent;

    VTNetworkObjectController* Agent() const;
    HeroMovementController* Movement() const;
    // The runner's motion as the wire changes it; null without a movement.
    IRunnerMotion* Motion() const;
    Platform::Net::NetworkRunner* NetRunner() const;
    bool HasStateAuthority() const;
    bool HasInputAuthority() const;
    bool IsForwardTick() const;
    std::int32_t CurrentTick() const;
    float TickLength() const;
    // The x component of the ability's forward direction, and its sign.
    float Facing() const;
    float FacingSign() const { return Facing() > 0.0f ? 1.0f : -1.0f; }

    // ---- state changes: the simulation work of each new state, at once
    void ChangeState(WireStates state);
    void EnterReady();
    void EnterUnHooked();
    void DisableWire();

    // ---- flight and swing
    void HookUpdate();
    void HookedWire();
    void UpdateWireDirectionPosition();
    void WireMove();
    void RotateCharacter();
    void WireBoost();
    void TryStartDrop(Platform::GameObject* struck) const;
    Platform::Task<void> DelayReady(Platform::CancellationToken token);

    // ---- looks
    void ShowLooks(WireStates state);
    void HookMove();
    void WireLineUpdate();
    void ShowPooledEffect(const char* key, const Platform::Vector3& at) const;
    void WriteUseMetric(bool accepted) const;

    Platform::Ref<WireHook> _wireHook;
    Platform::Ref<Platform::LineRenderer> _lineRenderer;
    Platform::Ref<Platform::Transform> _hookOriginTransform;
    Platform::Ref<Platform::GameObject> _hookEffect;
    Platform::Ref<Platform::GameObject> _wireHookModel;
    Platform::Vector3 _hookOriginPosition;
    Platform::RaycastHit _groundHit;
    float _wireShootAngle = 0.0f;
    float _wireMaxLength = 0.0f;
    float _wireMaximumAngle = 0.0f;
    std::array<float, 4> _wireBoostAngle{};
    Platform::Vector3 _wireBoostSpeed;
    std::array<float, 2> _wireAccelerationAngle{};
    float _wireDecelerationSpeed = 0.0f;
    // The wobble of the rope, on the rope's line.
    LevelObjects::WireRopeSpring _wireRopeSpring;
    Platform::CancellationTokenSource _delayReady;
    bool _delayReadyRunning = false;
};

} // namespace Vantrel::Engine::Item
