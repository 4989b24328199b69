/*
 * Runs the dead zone's life cycle on every peer, from commands through the shrink to the drawn
 * sizes. The state authority turns a bus event into a replicated command, and its change handler
 * then applies the command on each peer. From there Tick drives everything: it waits for the
 * replicated start timer, starts the shrink once, runs the kill step on the authority and copies
 * the new rectangle to the view. Awake must have built the view before Spawned, because Init
 * writes to it. The fade-in is separate, advancing by frame in Update after a countdown event.
 */
#include "hero/world/DeadZoneController.h"

#include "framework/sound/SoundManager.h"
#include "hero/camera/CameraFollowerEvent.h"
#include "hero/camera/VTCameraTarget.h"
#include "match/core/hero/IAgent.h"
#include "match/core/session/MatchPhaseQuery.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/net/NetworkRunner.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraProjection.h"
#include "platform/render/Screen.h"
#include "platform/toolkit/EventBus.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vantrel::Engine
{

namespace
{
// The fully open rectangle, which also stands in for the window size when there is no window.
const Platform::Vector2 kArea{static_cast<float>(DeadZoneSettings::kAreaWidth),
                              static_cast<float>(DeadZoneSettings::kAreaHeight)};

// The trailing "?" answers a value outside the enum, so logging a command cannot fail.
const char* CommandName(DeadZoneEvent::E command)
{
    switch (command)
    {
    case DeadZoneEvent::E::StartTimer:
        return "StartTimer";
    case DeadZoneEvent::E::On:
        return "On";
    case DeadZoneEvent::E::Off:
        return "Off";
    case DeadZoneEvent::E::Stop:
        return "Stop";
    case DeadZoneEvent::E::StartImmediately:
        return "StartImmediately";
    case DeadZoneEvent::E::Shrink:
        return "Shrink";
    }
    return "?";
}
} // namespace

// Copies only the settings and the camera references. The listener bases start fresh, so the copy
// is not registered on the bus until its own Spawned, and its view comes from its own Awake.
DeadZoneController::DeadZoneController(const DeadZoneController& other)
    : Cloneable(other), Platform::EventListener<DeadZoneEvent>(),
      Platform::EventListener<CountdownSyncEvent>(), _settings(other._settings), _camera(other._camera),
      _cameraTarget(other._cameraTarget)
{
}

// Repeats the cleanup of OnDestroy and Despawned for an object that goes away without them. Each
// instance pointer is cleared only while it still names this object, so a controller that has
// taken over stays registered.
DeadZoneController::~DeadZoneController()
{
    if (_instance == this)
    {
        _instance = nullptr;
    }
    if (IDeadZoneController::Instance() == this)
    {
        IDeadZoneController::SetInstance(nullptr);
    }
    Platform::EventBus::Unregister<DeadZoneEvent>(*this);
    Platform::EventBus::Unregister<CountdownSyncEvent>(*this);
}

// The group starts transparent and ignores input, so the full-screen overlay neither shows nor
// swallows clicks before a fade-in or an immediate start raises its alpha.
void DeadZoneController::Awake()
{
    _view = std::make_unique<DeadZoneView>(transform());
    _view->MarginRect().gameObject().SetActive(false);
    _instance = this;
    IDeadZoneController::SetInstance(this);
    Platform::CanvasGroup& group = _view->RootGroup();
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    group.SetAlpha(0.0f);
}

void DeadZoneController::OnDestroy()
{
    if (_view)
    {
        Platform::Object::Destroy(_view->Canvas().gameObject());
    }
    if (_instance == this)
    {
        _instance = nullptr;
    }
    if (IDeadZoneController::Instance() == this)
    {
        IDeadZoneController::SetInstance(nullptr);
    }
}

// The constants are read before Init because Init sizes the images from them, and the bus
// registrations come last so that no event meets a half-reset controller.
void DeadZoneController::Spawned()
{
    _settings.ReadGamePlayConstants();
    if (HasStateAuthority())
    {
        NetworkedDeadZoneEvent = Command::Stop;
    }
    Init();
    Platform::EventBus::Register<DeadZoneEvent>(*this);
    Platform::EventBus::Register<CountdownSyncEvent>(*this);
}

void DeadZoneController::Despawned(Platform::Net::NetworkRunner&, bool)
{
    CancelFadeIn();
    Platform::EventBus::Unregister<DeadZoneEvent>(*this);
    Platform::EventBus::Unregister<CountdownSyncEvent>(*this);
}

// Returns to the fully open rectangle with the kill step off and nobody recorded as eliminated. It
// leaves the canvas visibility, the root alpha and the start timer alone; its callers set those.
// Setting _isStartDeadZone arms the one-time start in Tick, so without this reset a second round
// would never begin to shrink.
void DeadZoneController::Init()
{
    _shrink = DeadZoneShrink::State{};
    ApplySizes(kArea);
    DeadZoneView::SetSize(_view->OuterBlur(), _view->Size() * 2.0f);
    _killStep = false;
    _deadAgents.clear();
    _agentsInDeadZone.clear();
    _view->Edge().gameObject().SetActive(true);
    for (DeadZoneColorGradient& gradient : _view->Gradients())
    {
        gradient.Image->SetColor(gradient.Gradient.Evaluate(0.0f));
    }
    if (HasState() && HasStateAuthority())
    {
        DeadZoneStartTick = 0;
        DeadZoneLastPhaseStartTick = 0;
    }
    _isStartDeadZone = true;
    _glow = 0.0f;
    _view->SetGlow(kEffectValue, 0.0f);
    _view->SetGlow(kTargetPosX, 0.0f);
    _view->SetGlow(kTargetPosY, 0.0f);
}

// Keeps the shrink state and the three images on the same rectangle. The edge image is scaled
// first and then widened by a fixed margin: a mask 1000 wide with a scale of 1.1 and a margin of
// 20 gives 1120.
void DeadZoneController::ApplySizes(const Platform::Vector2& mask)
{
    _shrink.mask = mask;
    DeadZoneView::SetSize(_view->Mask(), mask);
    const float margin = static_cast<float>(_settings.EdgeImageMargin);
    DeadZoneView::SetSize(_view->Edge(), mask * _settings.EdgeImageScale + Platform::Vector2(margin, margin));
    DeadZoneView::SetSize(_view->Aura(), mask * _settings.AuraImageScale);
}

void DeadZoneController::DeadZoneOff()
{
    _killStep = false;
    _view->SetShown(false);
}

// Toggles the margin display, so a second call hides it again.
void DeadZoneController::ActiveDeadZoneMarginUI()
{
    Platform::GameObject& margin = _view->MarginRect().gameObject();
    margin.SetActive(!margin.ActiveSelf());
}

float DeadZoneController::RootAlpha() const
{
    return _view->RootGroup().Alpha();
}

// Only records the command; the work happens in OnDeadZoneEventChanged, which lets the other peers
// react to the same replicated value.
void DeadZoneController::OnEvent(const DeadZoneEvent& e)
{
    if (!HasState() || !HasStateAuthority())
    {
        return;
    }
    Platform::Debug::Log(std::string("[DeadZoneController] DeadZoneController event : ") +
                         CommandName(e.EventType));
    NetworkedDeadZoneEvent = e.EventType;
}

// Init clears the kill step, so it has to run before the flag is set here. With a hidden canvas
// the call is a plain reset: no timer starts and nobody is hurt.
void DeadZoneController::StartTimer()
{
    Init();
    if (_view->IsShown() && HasStateAuthority())
    {
        DeadZoneStartTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), _settings.StartTime);
        _killStep = true;
    }
}

// Applies the replicated command on this peer; the timer and the start tick are written by the
// authority alone.
void DeadZoneController::OnDeadZoneEventChanged()
{
    const Command command = NetworkedDeadZoneEvent.Get();
    Platform::Debug::Log(std::string("[OnDeadZoneEventChanged] ") + CommandName(command));
    const bool authority = HasStateAuthority();
    switch (command)
    {
    case Command::On:
        // Shown before StartTimer, which starts nothing while the canvas is hidden.
        _view->SetShown(true);
        StartTimer();
        break;
    case Command::StartTimer:
        StartTimer();
        break;
    case Command::Off:
        CancelFadeIn();
        DeadZoneOff();
        break;
    case Command::Stop:
        CancelFadeIn();
        Init();
        if (authority)
        {
            DeadZoneStartTimer = Platform::Net::TickTimer::None();
        }
        // Stop leaves the canvas active but transparent, so the next countdown can fade it in
        // without showing it first.
        _view->RootGroup().SetAlpha(0.0f);
        break;
    case Command::StartImmediately:
        CancelFadeIn();
        _view->SetShown(true);
        if (authority)
        {
            // A timer of zero seconds counts as expired when Tick next reads it, so the shrink
            // starts through the usual path.
            DeadZoneStartTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), 0.0f);
        }
        // Set on every peer, but Tick acts on it only with state authority.
        _killStep = true;
        _view->RootGroup().SetAlpha(1.0f);
        break;
    case Command::Shrink:
        if (authority)
        {
            // Moving the start back makes the shrink count as begun 900 ticks earlier: a start at
            // tick 3000 becomes 2100.
            DeadZoneStartTick -= static_cast<std::int32_t>(kShrinkJumpTicks);
        }
        break;
    }
}

void DeadZoneController::OnEvent(const CountdownSyncEvent& e)
{
    if (e.Source != nullptr && e.Source != Runner())
    {
        return; // another session's countdown in the same process
    }
    // A repeated countdown restarts the fade from its full delay.
    CancelFadeIn();
    _fading = true;
    _fadeDelayLeft = _settings.RootAlphaDelayTime;
    _fadeElapsed = 0.0f;
}

void DeadZoneController::CancelFadeIn()
{
    _fading = false;
}

// Waits out the delay in game time, then fades in unscaled time, so a slowed game stretches the
// wait but not the fade. The frame that uses up the delay does not fade yet. With a duration of 2
// seconds, 0.5 seconds faded gives an alpha of 0.25; a duration of zero or less gives 1 at once.
void DeadZoneController::Update()
{
    if (!_fading)
    {
        return;
    }
    if (_fadeDelayLeft > 0.0f)
    {
        _fadeDelayLeft -= Platform::Time::DeltaTime();
        return;
    }
    _fadeElapsed += Platform::Time::UnscaledDeltaTime();
    const float duration = _settings.RootAlphaDuration;
    const float alpha = duration > 0.0f ? std::min(1.0f, _fadeElapsed / duration) : 1.0f;
    _view->RootGroup().SetAlpha(alpha);
    if (alpha >= 1.0f)
    {
        _fading = false;
    }
}

void DeadZoneController::FixedUpdateNetwork()
{
    Platform::Net::NetworkRunner* runner = Runner();
    Tick(runner->Tick().Raw, runner->DeltaTime());
}

void DeadZoneController::FollowTick(const Platform::Net::SnapshotInterpolation&)
{
    Platform::Net::NetworkRunner* runner = Runner();
    Tick(runner->Tick().Raw, runner->DeltaTime());
}

// One step of the zone, shared by both tick entry points. The kill step and the outline run before
// the shrink advances, so they use the rectangle left by the previous tick.
void DeadZoneController::Tick(std::int32_t tick, float tickDuration)
{
    Platform::Net::NetworkRunner* runner = Runner();
    const bool authority = HasStateAuthority();
    const Platform::Net::TickTimer timer = DeadZoneStartTimer.Get();
    if (timer.IsRunning() && timer.Expired(*runner))
    {
        if (_isStartDeadZone)
        {
            // Cleared at the first expired tick because the timer stays expired; otherwise each
            // later tick would restart the shrink.
            _isStartDeadZone = false;
            // Keeps the camera event and the sound out of resimulated ticks, which would repeat
            // them.
            if (runner->IsForward())
            {
                CameraFollowerEvent::Trigger(CameraFollowerEvent::E::StartDeadZone);
                if (Core::SoundManager* sounds = Core::SoundManager::Current())
                {
                    sounds->Play(kShrinkSound, Core::SoundManager::SameClipPlayType::StopAndPlay);
                }
            }
            if (authority)
            {
                DeadZoneStartTick = tick;
            }
            _shrink.step = DeadZoneShrink::Step::DecreaseDeadZoneArea;
        }
        if (!_view->Mask().gameObject().ActiveSelf())
        {
            _view->Mask().gameObject().SetActive(true);
        }
    }
    // Other peers follow the authority's ticks of the shrink.
    _shrink.startTick = DeadZoneStartTick.Get();
    if (!authority)
    {
        _shrink.lastPhaseStartTick = DeadZoneLastPhaseStartTick.Get();
    }
    if (authority && _killStep)
    {
        KillAgentsInDeadZone(tickDuration);
    }
    UpdateDeadZoneOutlineArea();
    if (_glow > 0.0f)
    {
        _glow = std::max(0.0f, _glow - Platform::Time::DeltaTime() * _settings.GlowEffectSpeed);
        _view->SetGlow(kEffectValue, _glow);
    }
    // The step is remembered from before the run so that the tick in which the shrink ends still
    // applies its final size.
    const DeadZoneShrink::Step before = _shrink.step;
    DeadZoneShrink::Run(_shrink, tick, tickDuration, _settings);
    if (authority)
    {
        DeadZoneLastPhaseStartTick = _shrink.lastPhaseStartTick;
    }
    if (before != DeadZoneShrink::Step::None)
    {
        ApplySizes(_shrink.mask);
        // A start tick of 0 means that no start is recorded, so the colours stay at their initial
        // gradient value.
        if (before == DeadZoneShrink::Step::DecreaseDeadZoneArea && _shrink.startTick != 0)
        {
            const float g = DeadZoneShrink::GradientTime(_shrink.mask.x, _settings);
            for (DeadZoneColorGradient& gradient : _view->Gradients())
            {
                gradient.Image->SetColor(gradient.Gradient.Evaluate(g));
            }
        }
    }
}

// The offsets widen the rectangle on both sides. With scale 1, a mask 1920 wide and an offset of
// 10, the half width is 970: a point 970 from the centre is inside, one at 971 is outside.
bool DeadZoneController::IsInside(const Platform::Vector2& point, const Platform::Vector2& center,
                                  const Platform::Vector2& scale, const Platform::Vector2& mask,
                                  const Platform::Vector2& offsets)
{
    const float dx = point.x - center.x;
    const float dy = point.y - center.y;
    const float halfW = scale.x * mask.x / 2.0f + scale.x * offsets.x;
    const float halfH = scale.y * mask.y / 2.0f + scale.y * offsets.y;
    return -halfW <= dx && dx <= halfW && -halfH <= dy && dy <= halfH;
}

// May return null when there is no main camera either, so callers check the result before
// projecting.
Platform::Camera* DeadZoneController::ViewCamera() const
{
    return _camera != nullptr ? _camera : Platform::Camera::Main();
}

Platform::Vector3 DeadZoneController::SharedTargetPosition() const
{
    return _cameraTarget != nullptr ? _cameraTarget->GetTargetPosition(Core::CameraMode::Share)
                                    : Platform::Vector3::Zero();
}

// A program without a window reports no usable size; falling back to 1920 x 1080 keeps the
// projections from working with an empty screen.
Platform::Vector2 DeadZoneController::WindowSize()
{
    const int w = Platform::Screen::Width();
    const int h = Platform::Screen::Height();
    if (w <= 0 || h <= 0)
    {
        return kArea;
    }
    return {static_cast<float>(w), static_cast<float>(h)};
}

} // namespace Vantrel::Engine
