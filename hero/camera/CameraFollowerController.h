#pragma once

#include "hero/camera/CameraFollowerEvent.h"
#include "hero/camera/CameraFollowerSettings.h"
#include "hero/camera/FollowCameraRig.h"
#include "hero/camera/VTCameraTarget.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/Networked.h"
#include "platform/net/TickTimer.h"
#include "platform/toolkit/EventListener.h"

namespace Vantrel::Engine
{

class FollowCameraRig;
struct FramingBody;
class VTCameraTarget;

// Drives the follow rig's framing through a match: the ready zoom of the countdown, then during the race the
// shared zoom over the runners' spread or the personal zoom, the screen Y drift once the dead zone starts
// and the eased zoom after an elimination. Commands arrive on the event bus and act on every peer when the
// networked command changes.
class CameraFollowerController final
    : public Platform::Cloneable<CameraFollowerController, Platform::Net::NetworkBehaviour>,
      public Platform::EventListener<CameraFollowerEvent>
{
public:
    using Command = CameraFollowerEvent::E;

    Platform::Net::Networked<Command> _cameraFollowerEvent{
        this, "_cameraFollowerEvent", &CameraFollowerController::OnCameraFollowerEventChanged};
    Platform::Net::Networked<float> _gameStartZoomTime{this, "_gameStartZoomTime"};
    Platform::Net::Networked<Platform::Net::TickTimer> _cameraFollowStartTimer{this,
                                                                               "_cameraFollowStartTimer"};
    Platform::Net::Networked<Platform::Net::TickTimer> _cameraZoomStartTimer{this, "_cameraZoomStartTimer"};

    enum class ZoomStep
    {
        None,
        Share,
        Personal,
    };

    CameraFollowerController() = default;
    CameraFollowerController(const CameraFollowerController& other);
    ~CameraFollowerController() override;

    void SetRig(FollowCameraRig* rig) { _rig = rig; }
    VANTREL_SETTER_FIELD(CameraFollowerController, "rig", SetRig);
    void SetTarget(VTCameraTarget* target) { _target = target; }
    VANTREL_SETTER_FIELD(CameraFollowerController, "target", SetTarget);
    CameraFollowerSettings& Settings() { return _settings; }
    const CameraFollowerSettings& Settings() const { return _settings; }

    // Moves the target at once and snaps the camera onto it without blending.
    void FollowCameraTargetForced();

    float WantedDistance() const { return _networkedZoomDistance; }
    float WantedScreenX() const { return _networkedScreenX; }
    float WantedScreenY() const { return _networkedScreenY; }
    float CurMaximumPlayerScreenY() const { return _curMaximumPlayerScreenY; }
    ZoomStep CurrentZoomStep() const { return _zoomStep; }
    bool IsCameraZoomShrinking() const { return _isCameraZoomShrinking; }
    float ShrinkingZoomDistance() const { return _shrinkingZoomDistance; }
    bool IsStartDeadZone() const { return _isStartDeadZone; }

    // The frame's step by phase (run by Render; public for the presentation's own drivers).
    void FrameStep(float frameTime);

    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void FixedUpdateNetwork() override;
    void FollowTick(const Platform::Net::SnapshotInterpolation& at) override;
    void Render() override;
    void OnEvent(const CameraFollowerEvent& e) override;

private:
    void Init();
    void ResetNetworkedValues();
    void StartReadyCamera();
    void OnCameraFollowerEventChanged();
    void TickStep(float tickDuration);
    void UpdateReadyCameraZoom(float frameTime);
    void ReturnScreenX(float frameTime);
    void UpdatePersonalCameraZoom(float frameTime);
    void UpdateShareCameraZoom(float frameTime);
    FramingBody* Body() const;
    bool IsMainMode() const;
    static float Ease(float clock, float delay, float duration);
    static float MoveTowards(float current, float target, float maxDelta);

    CameraFollowerSettings _settings;
    FollowCameraRig* _rig = nullptr;
    VTCameraTarget* _target = nullptr;
    float _networkedZoomDistance = 0.0f;
    float _networkedScreenX = 0.5f;
    float _networkedScreenY = 0.5f;
    ZoomStep _zoomStep = ZoomStep::None;
    float _curMaximumPlayerScreenY = 0.0f;
    bool _isStartDeadZone = false;
    bool _isCameraZoomShrinking = false;
    float _shrinkingZoomDistance = 0.0f;
    float _readyCameraZoomTime = 1.0f;
    float _readyCameraOffsetTime = 0.0f;
};

} // namespace Vantrel::Engine
