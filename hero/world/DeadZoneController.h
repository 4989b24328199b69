#pragma once

#include "hero/IDeadZoneController.h"
#include "hero/camera/VTCameraTarget.h"
#include "hero/world/DeadZoneEvent.h"
#include "hero/world/DeadZoneSettings.h"
#include "hero/world/DeadZoneShrink.h"
#include "hero/world/DeadZoneView.h"
#include "match/core/modes/sync/CountdownSyncEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Vector2.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkId.h"
#include "platform/net/Networked.h"
#include "platform/net/TickTimer.h"
#include "platform/render/Camera.h"
#include "platform/toolkit/EventListener.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vantrel::Platform
{
class Camera;
class CameraProjection;
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

class IAgent;
class VTCameraTarget;

// The main race's dead zone: a safe rectangle drawn over the screen around the shared camera target. A start
// timer runs from the round start; then the rectangle shrinks to its minimum, holds, and shrinks to nothing.
// Every tick the state authority damages the runners whose screen position lies outside it (a share of their
// maximum hit points per second) and eliminates those already groggy there; the leader is never hurt. The
// outside test projects through the follow camera onto the fixed 1920 x 1080 reference screen, so a program
// without a window eliminates exactly as a window of that size would. Every peer draws the rectangle.
class DeadZoneController final
    : public Platform::Cloneable<DeadZoneController, Platform::Net::NetworkBehaviour>,
      public IDeadZoneController,
      public Platform::EventListener<DeadZoneEvent>,
      public Platform::EventListener<CountdownSyncEvent>
{
public:
    using Command = DeadZoneEvent::E;

    static constexpr float kShrinkJumpTicks = 900.0f;
    static constexpr int kShrinkSound = 20008;
    static constexpr int kDeadSound = 10;
    static constexpr const char* kDeadEffect = "VP_vfx_characterdead_red";
    static constexpr const char* kEffectValue = "_EffectValue";
    static constexpr const char* kTargetPosX = "_TargetPosX";
    static constexpr const char* kTargetPosY = "_TargetPosY";

    Platform::Net::Networked<Command> NetworkedDeadZoneEvent{this, "DeadZoneEvent",
                                                             &DeadZoneController::OnDeadZoneEventChanged};
    Platform::Net::Networked<std::int32_t> DeadZoneStartTick{this, "DeadZoneStartTick"};
    Platform::Net::Networked<std::int32_t> DeadZoneLastPhaseStartTick{this, "DeadZoneLastPhaseStartTick"};
    Platform::Net::Networked<Platform::Net::TickTimer> DeadZoneStartTimer{this, "DeadZoneStartTimer"};

    DeadZoneController() = default;
    DeadZoneController(const DeadZoneController& other);
    ~DeadZoneController() override;

    static DeadZoneController* Instance() { return _instance; }

    // The camera whose view the rectangle covers (the main camera when unset) and the shared target.
    void SetCamera(Platform::Camera* camera) { _camera = camera; }
    VANTREL_SETTER_FIELD(DeadZoneController, "camera", SetCamera);
    void SetCameraTarget(VTCameraTarget* target) { _cameraTarget = target; }
    VANTREL_SETTER_FIELD(DeadZoneController, "cameraTarget", SetCameraTarget);
    DeadZoneSettings& Settings() { return _settings; }
    const DeadZoneSettings& Settings() const { return _settings; }
    DeadZoneView* View() const { return _view.get(); }

    // Kill step off and the canvas hidden.
    void DeadZoneOff();
    void OnDeadEffect(Platform::Transform& at) override;
    // How far the shared target must move so that the leader stays inside the inner margins; false without a
    // camera.
    bool GetMarginedOffset(const Platform::Vector3& camTargetPos, Platform::Vector2& offset) const;
    void ActiveDeadZoneMarginUI();

    // The safe rectangle's size in canvas units, and whether the state authority's kill step is on.
    const Platform::Vector2& MaskSize() const { return _shrink.mask; }
    DeadZoneShrink::Step ShrinkStep() const { return _shrink.step; }
    bool IsKillStepOn() const { return _killStep; }
    bool IsStartDeadZone() const { return _isStartDeadZone; }
    float RootAlpha() const;
    float GlowValue() const { return _glow; }
    // Runners eliminated since the last reset.
    std::size_t DeadAgentCount() const { return _deadAgents.size(); }
    // Whether a runner at the screen point is inside the rectangle around the centre (bounds included).
    static bool IsInside(const Platform::Vector2& point, const Platform::Vector2& center,
                         const Platform::Vector2& scale, const Platform::Vector2& mask,
                         const Platform::Vector2& offsets);

    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void FixedUpdateNetwork() override;
    void FollowTick(const Platform::Net::SnapshotInterpolation& at) override;
    void OnEvent(const DeadZoneEvent& e) override;
    void OnEvent(const CountdownSyncEvent& e) override;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Init();
    void OnDeadZoneEventChanged();
    void StartTimer();
    void Tick(std::int32_t tick, float tickDuration);
    void KillAgentsInDeadZone(float tickDuration);
    void Eliminate(IAgent& agent);
    void ApplySizes(const Platform::Vector2& mask);
    void UpdateDeadZoneOutlineArea();
    void DeadZoneMove();
    void CancelFadeIn();
    Platform::Camera* ViewCamera() const;
    // The shared target's position (the origin without a target).
    Platform::Vector3 SharedTargetPosition() const;
    static Platform::Vector2 WindowSize();

    static inline DeadZoneController* _instance = nullptr;

    DeadZoneSettings _settings;
    std::unique_ptr<DeadZoneView> _view;
    Platform::Camera* _camera = nullptr;
    VTCameraTarget* _cameraTarget = nullptr;
    DeadZoneShrink::State _shrink;
    bool _isStartDeadZone = false;
    bool _killStep = false;
    std::vector<IAgent*> _agentsInDeadZone;
    std::vector<Platform::Net::NetworkId> _deadAgents;
    float _glow = 0.0f;
    bool ShowDeadZoneOffset = false;
    // The fade-in: seconds of game time still to wait, then seconds of frame time faded.
    bool _fading = false;
    float _fadeDelayLeft = 0.0f;
    float _fadeElapsed = 0.0f;
};

} // namespace Vantrel::Engine
