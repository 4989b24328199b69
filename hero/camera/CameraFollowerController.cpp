/*
 * Works out the wanted camera distance and screen position and eases the rig's framing body
 * towards them. A bus event only stores the command; its change handler then sets timers, flags
 * and start values, TickStep turns an expired zoom timer into a zoom step, and FrameStep picks the
 * update from the game phase and that step. Despite their names, the _networkedZoomDistance and
 * _networkedScreen values are plain members that each peer computes for itself. The wanted values
 * are kept up without a rig too; just the writes to the body are skipped.
 */
#include "hero/camera/CameraFollowerController.h"

#include "framework/core/IGamePhaseManager.h"
#include "hero/camera/FollowCameraRig.h"
#include "hero/camera/VTCameraTarget.h"
#include "match/core/hero/IAgent.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/session/MatchPhaseQuery.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/net/NetworkRunner.h"
#include "platform/toolkit/EventBus.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Engine
{

// Takes over the settings and the two unowned pointers. The networked fields and the running state
// start from their member initialisers, so the fields bind to the new object, which joins the
// event bus only in its own Spawned.
CameraFollowerController::CameraFollowerController(const CameraFollowerController& other)
    : Cloneable(other), Platform::EventListener<CameraFollowerEvent>(), _settings(other._settings),
      _rig(other._rig), _target(other._target)
{
}

CameraFollowerController::~CameraFollowerController()
{
    // Covers an object destroyed without a despawn, which the bus would otherwise still list.
    Platform::EventBus::Unregister<CameraFollowerEvent>(*this);
}

// Progress from 0 to 1 of a move that waits for delay and then runs for duration: with delay 1 and
// duration 2, a clock of 2 gives 0.5 and a clock of 3 or more gives 1. A duration of zero or less
// jumps to 1 once the delay is over, which also avoids the division.
float CameraFollowerController::Ease(float clock, float delay, float duration)
{
    if (clock < delay)
    {
        return 0.0f;
    }
    if (duration <= 0.0f)
    {
        return 1.0f;
    }
    return Platform::Mathf::Clamp01(std::min(duration, clock - delay) / duration);
}

// Constant-speed step that lands exactly on the target instead of swinging around it: from 5
// towards 8 with steps of 2 it gives 7, then 8.
float CameraFollowerController::MoveTowards(float current, float target, float maxDelta)
{
    if (std::abs(target - current) <= maxDelta)
    {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

FramingBody* CameraFollowerController::Body() const
{
    return _rig != nullptr ? _rig->Body() : nullptr;
}

bool CameraFollowerController::IsMainMode() const
{
    const IGameModeManager* modes = IGameModeManager::Instance();
    // Without a mode manager the match counts as main mode, so the ready zoom still runs.
    return modes == nullptr || modes->Mode() == Data::ModeType::Main;
}

void CameraFollowerController::Spawned()
{
    // Comes first, because the screen Y limit below and ResetNetworkedValues both read the
    // settings.
    _settings.ReadGamePlayConstants();
    _curMaximumPlayerScreenY = _settings.MaximumPlayerScreenY;
    _isStartDeadZone = false;
    _cameraFollowerEvent = Command::Off;
    Init();
    Platform::EventBus::Register<CameraFollowerEvent>(*this);
    ResetNetworkedValues();
}

void CameraFollowerController::Despawned(Platform::Net::NetworkRunner&, bool)
{
    Platform::EventBus::Unregister<CameraFollowerEvent>(*this);
}

// Drops the zoom step and the elimination zoom, so FrameStep leaves the framing alone during the
// race until TickStep picks a step again. The dead zone flag and its drifted screen Y limit are
// kept; Spawned resets those.
void CameraFollowerController::Init()
{
    _zoomStep = ZoomStep::None;
    _isCameraZoomShrinking = false;
    if (_target != nullptr)
    {
        _target->ForceUpdatePosition();
    }
}

void CameraFollowerController::ResetNetworkedValues()
{
    _networkedZoomDistance = _settings.ReadyCameraZoomDistance;
    _networkedScreenX = 0.5f;
    _networkedScreenY = _settings.MaximumPlayerScreenY;
    // Written straight to the body without easing, so the view jumps to the ready framing.
    if (FramingBody* body = Body())
    {
        body->CameraDistance = _networkedZoomDistance;
        body->ScreenX = _networkedScreenX;
        body->ScreenY = _networkedScreenY;
    }
}

void CameraFollowerController::OnEvent(const CameraFollowerEvent& e)
{
    if (HasState())
    {
        _cameraFollowerEvent = e.EventType;
    }
}

void CameraFollowerController::FollowCameraTargetForced()
{
    if (_target == nullptr)
    {
        return;
    }
    // The target has to move first, since the snap below reads its position.
    _target->ForceUpdatePosition();
    if (_rig != nullptr)
    {
        _rig->InvalidatePreviousState();
        _rig->SnapTo(_target->transform().Position());
    }
}

void CameraFollowerController::StartReadyCamera()
{
    // Runs in every mode, while the clocks and the offset direction below matter only to the main
    // mode's ready zoom.
    ResetNetworkedValues();
    if (!IsMainMode())
    {
        return;
    }
    _readyCameraZoomTime = 0.0f;
    _readyCameraOffsetTime = 0.0f;
    // The game start time is networked, so only the state authority writes it.
    if (HasStateAuthority())
    {
        _gameStartZoomTime = 0.0f;
    }
    // With no agent alive the previous offset direction stays in use.
    if (IAgent* first = AgentManager::GetFirstAliveAgent())
    {
        // The character model's x scale carries the runner's facing, which is its forward's x.
        _settings.ReadyCameraOffsetDirection.x = first->AgentTransform().Forward().x;
    }
}

void CameraFollowerController::OnCameraFollowerEventChanged()
{
    const bool authority = HasStateAuthority();
    switch (_cameraFollowerEvent.Get())
    {
    case Command::Ready:
        // A Ready that takes effect during the race is ignored, as the reset would throw the
        // framing back to the ready zoom.
        if (MatchPhaseQuery::IsInPhase(GamePhase::Running))
        {
            return;
        }
        Init();
        StartReadyCamera();
        FollowCameraTargetForced();
        break;
    case Command::On:
        if (authority)
        {
            // Zero-second timers are due at once. They are networked, so peers without authority
            // pick their zoom step from the same timer in TickStep.
            _cameraFollowStartTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), 0.0f);
            _cameraZoomStartTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), 0.0f);
        }
        break;
    case Command::Off:
        Init();
        if (authority)
        {
            // Init alone would not hold: an expired zoom timer left running makes TickStep set the
            // zoom step again on its next run.
            _cameraFollowStartTimer = Platform::Net::TickTimer::None();
            _cameraZoomStartTimer = Platform::Net::TickTimer::None();
        }
        break;
    case Command::PlayerDead:
        if (Body() != nullptr)
        {
            _isCameraZoomShrinking = true;
            // Starts the elimination zoom at the distance wanted right now, so the view eases on
            // from there without a jump.
            _shrinkingZoomDistance = _networkedZoomDistance;
        }
        break;
    case Command::StartDeadZone:
        _isStartDeadZone = true;
        break;
    }
}

void CameraFollowerController::FixedUpdateNetwork()
{
    TickStep(Runner()->DeltaTime());
}

void CameraFollowerController::FollowTick(const Platform::Net::SnapshotInterpolation&)
{
    TickStep(Runner()->DeltaTime());
}

void CameraFollowerController::TickStep(float tickDuration)
{
    const Platform::Net::TickTimer zoomTimer = _cameraZoomStartTimer.Get();
    // The timer is not cleared once it has expired, so the step is chosen anew on each tick and
    // follows a change of camera mode.
    if (zoomTimer.IsRunning() && zoomTimer.Expired(*Runner()))
    {
        switch (VTCameraTarget::CurrentMode())
        {
        case Core::CameraMode::Share:
            _zoomStep = ZoomStep::Share;
            break;
        case Core::CameraMode::Personal:
            _zoomStep = ZoomStep::Personal;
            break;
        }
    }
    if (_isStartDeadZone)
    {
        // Closes a share of the remaining gap per tick: a tick of 0.02 s at speed 1 covers 2 % of
        // it, so the drift slows as it nears the minimum. The clamp keeps a large speed from
        // overshooting.
        const float fraction = Platform::Mathf::Clamp01(tickDuration * _settings.PlayerScreenYLerpSpeed);
        _curMaximumPlayerScreenY += (_settings.MinimumPlayerScreenY - _curMaximumPlayerScreenY) * fraction;
    }
}

void CameraFollowerController::Render()
{
    FrameStep(Platform::Time::DeltaTime());
}

void CameraFollowerController::FrameStep(float frameTime)
{
    Core::IGamePhaseManager* phases = MatchPhaseQuery::ValidPhaseManager();
    // Phase and command mean nothing before the object is attached and a phase manager exists, so
    // the frame is skipped.
    if (Object() == nullptr || phases == nullptr)
    {
        return;
    }
    switch (phases->CurrentPhase())
    {
    case GamePhase::Running:
        if (_zoomStep == ZoomStep::Share)
        {
            UpdateShareCameraZoom(frameTime);
        }
        else if (_zoomStep == ZoomStep::Personal)
        {
            UpdatePersonalCameraZoom(frameTime);
        }
        break;
    case GamePhase::Countdown:
        if (_cameraFollowerEvent.Get() == Command::Ready)
        {
            UpdateReadyCameraZoom(frameTime);
        }
        break;
    case GamePhase::Loading:
        // Holds the ready framing and keeps the zoom clock at zero for as long as loading lasts.
        _readyCameraZoomTime = 0.0f;
        ResetNetworkedValues();
        break;
    default:
        break;
    }
}

void CameraFollowerController::UpdateReadyCameraZoom(float frameTime)
{
    if (!IsMainMode())
    {
        return;
    }
    _readyCameraZoomTime += frameTime;
    const float b =
        Ease(_readyCameraZoomTime, _settings.ReadyCameraZoomDelay, _settings.ReadyCameraZoomDuration);
    // The zoom ends at the closest distance of the current camera mode, which is also where the
    // race zoom starts from for runners close together.
    const float z = VTCameraTarget::CurrentMode() == Core::CameraMode::Personal
                        ? _settings.PersonalCamMinimumZoomDistance
                        : _settings.MinimumZoomDistance;
    _networkedZoomDistance = _settings.ReadyCameraZoomDistance + b * (z - _settings.ReadyCameraZoomDistance);
    _networkedScreenY =
        _settings.ReadyCameraScreenY + b * (_settings.MinimumPlayerScreenY - _settings.ReadyCameraScreenY);
    // Moves off centre against the facing: with a direction of 1 and an offset of 0.1, X goes from
    // 0.5 through 0.45 at half way to 0.4.
    _networkedScreenX = 0.5f - b * _settings.ReadyCameraOffsetDirection.x * _settings.ReadyCameraOffsetX;
    if (FramingBody* body = Body())
    {
        body->CameraDistance = _networkedZoomDistance;
        body->ScreenY = _networkedScreenY;
        body->ScreenX = _networkedScreenX;
    }
}

// Brings screen X back to the centre once a race zoom is active. Its clock advances only here, so
// the delay counts from the first such frame and not from the countdown. The start value h equals
// the end of the ready zoom, so a finished ready zoom continues without a jump: 0.4 goes through
// 0.45 to 0.5.
void CameraFollowerController::ReturnScreenX(float frameTime)
{
    if (!IsMainMode())
    {
        return;
    }
    _readyCameraOffsetTime += frameTime;
    const float g =
        Ease(_readyCameraOffsetTime, _settings.ReadyCameraOffsetDelay, _settings.ReadyCameraOffsetDuration);
    const float h = 0.5f - _settings.ReadyCameraOffsetDirection.x * _settings.ReadyCameraOffsetX;
    _networkedScreenX = h + g * (0.5f - h);
    if (FramingBody* body = Body())
    {
        body->ScreenX = _networkedScreenX;
    }
}

void CameraFollowerController::UpdatePersonalCameraZoom(float frameTime)
{
    // The wanted distance is set at once; the easing happens on the body alone, with separate
    // speeds for zooming in and out.
    _networkedZoomDistance = _settings.PersonalCamMinimumZoomDistance;
    if (FramingBody* body = Body())
    {
        const float speed = _networkedZoomDistance < body->CameraDistance ? _settings.ShrinkingZoomInSpeed
                                                                          : _settings.ShrinkingZoomOutSpeed;
        body->CameraDistance = MoveTowards(body->CameraDistance, _networkedZoomDistance, speed * frameTime);
        const float fraction = Platform::Mathf::Clamp01(_settings.CameraFramingScreenYSpeed * frameTime);
        body->ScreenY += (_settings.PersonalCamScreenY - body->ScreenY) * fraction;
    }
    ReturnScreenX(frameTime);
}

void CameraFollowerController::UpdateShareCameraZoom(float frameTime)
{
    Platform::Vector3 minPosition;
    Platform::Vector3 maxPosition;
    if (_target != nullptr)
    {
        minPosition = _target->MinPosition();
        maxPosition = _target->MaxPosition();
    }
    const CameraFollowerSettings& s = _settings;
    const float a =
        Platform::Mathf::Clamp01((std::abs(maxPosition.x - minPosition.x) - s.MinimumPlayerDistance) /
                                 (s.MaximumPlayerDistance - s.MinimumPlayerDistance));
    const float b =
        Platform::Mathf::Clamp01((std::abs(maxPosition.y - minPosition.y) - s.MinimumPlayerDistanceY) /
                                 (s.MaximumPlayerDistanceY - s.MinimumPlayerDistanceY));
    // The axis with the larger spread decides, so both fit the view. For zoom limits of 10 and 20,
    // a = 0.5 and b = 0.2 give 15.
    const float z = s.MinimumZoomDistance + (s.MaximumZoomDistance - s.MinimumZoomDistance) * std::max(a, b);
    if (_isCameraZoomShrinking)
    {
        if (_shrinkingZoomDistance > z)
        {
            // Moves at constant speed and stops on z: from 12 to 10 at speed 4 and frames of 0.25
            // s it takes 11, then 10, and the flag falls so that later frames use the normal zoom.
            _shrinkingZoomDistance -= frameTime * s.ShrinkingZoomInSpeed;
            if (_shrinkingZoomDistance <= z)
            {
                _shrinkingZoomDistance = z;
                _isCameraZoomShrinking = false;
            }
        }
        else if (_shrinkingZoomDistance < z)
        {
            _shrinkingZoomDistance += frameTime * s.ShrinkingZoomOutSpeed;
            if (_shrinkingZoomDistance <= z)
            {
                _shrinkingZoomDistance = z;
                _isCameraZoomShrinking = false;
            }
        }
        _networkedZoomDistance = _shrinkingZoomDistance;
    }
    else
    {
        const float speed = z < _networkedZoomDistance ? s.ShrinkingZoomInSpeed : s.ShrinkingZoomOutSpeed;
        _networkedZoomDistance = MoveTowards(_networkedZoomDistance, z, frameTime * speed);
    }
    // Only the vertical spread moves screen Y: b = 0 gives the current limit, b = 1 the minimum.
    // Once the dead zone has drifted that limit down to the minimum, the spread no longer matters.
    const float y = _curMaximumPlayerScreenY + (s.MinimumPlayerScreenY - _curMaximumPlayerScreenY) * b;
    _networkedScreenY = MoveTowards(_networkedScreenY, y, frameTime * s.ScreenYSpeed);
    if (FramingBody* body = Body())
    {
        const float speed =
            body->CameraDistance > _networkedZoomDistance ? s.ShrinkingZoomInSpeed : s.ShrinkingZoomOutSpeed;
        // A second limit on top of the wanted distance's own, so a body that lags behind, for
        // instance after a change of zoom step, catches up at the set speed and does not jump.
        body->CameraDistance = MoveTowards(body->CameraDistance, _networkedZoomDistance, speed * frameTime);
        const float fraction = Platform::Mathf::Clamp01(s.CameraFramingScreenYSpeed * frameTime);
        body->ScreenY += (_networkedScreenY - body->ScreenY) * fraction;
    }
    ReturnScreenX(frameTime);
}

} // namespace Vantrel::Engine
