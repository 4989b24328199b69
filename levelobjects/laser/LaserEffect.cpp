/*
 * Runs the laser as a state machine on _laserStatusType, which UpdateLaser reads once per frame
 * and which game events, the server's timers and relayed calls change. SetUserData must supply the
 * cell, aim and speeds before Reset applies them to the sight line. Reset then repeats each frame
 * until the Running phase moves the laser to Start. From there a sight hit starts the warning, and
 * one shared timer, _laserTimer, paces warning, beam and cooldown in turn. Each server transition
 * goes out through Raise and comes back through SetLaserType, which changes status and aim but
 * leaves the timers alone.
 */
#include "levelobjects/laser/LaserEffect.h"

#include "data/tables/DataManager.h"
#include "framework/sound/SoundManager.h"
#include "levelobjects/laser/LaserEffectEvent.h"
#include "levelobjects/laser/LaserRay.h"
#include "match/core/hero/IAgent.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/toolkit/EventBus.h"

#include <algorithm>
#include <charconv>

namespace Vantrel::Engine::LevelObjects
{

namespace
{

// Accepts the text only if the whole of it parses as a number: "1.5" gives 1.5, while "1.5s" stops
// before the s and gives the fallback. A missing key and bad text both log a warning and never
// stop the laser from working.
float ConfigSeconds(const char* key, float fallback)
{
    const auto* value = Data::DataManager::Instance().GameConfigData().Find(key);
    if (value == nullptr)
    {
        Platform::Debug::LogWarning(std::string("LaserEffect: no game configuration \"") + key + "\"; " +
                                    std::to_string(fallback) + " s is used");
        return fallback;
    }
    float seconds = fallback;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), seconds);
    if (error != std::errc() || end != value->data() + value->size())
    {
        Platform::Debug::LogWarning(std::string("LaserEffect: the game configuration \"") + key +
                                    "\" is no number; " + std::to_string(fallback) + " s is used");
        return fallback;
    }
    return seconds;
}

} // namespace

// Copies just the fields set up on the prefab. Runner, timers, status, start angle and phase
// parameters take their defaults, so a clone needs its own SetRunner and SetUserData. The copied
// references still point at the source's objects until OnCloned maps them.
LaserEffect::LaserEffect(const LaserEffect& other)
    : Cloneable(other), IGridObject(), IInteractionObject(), IFromInteractionSave(),
      Platform::EventListener<GamePhaseChangedEvent>(), Platform::EventListener<PlatformObjectEvent>(),
      _grid(other._grid), _lineRenderers(other._lineRenderers), _hitEffect(other._hitEffect),
      _hitOffset(other._hitOffset), _lineOfSight(other._lineOfSight), _warningSoundId(other._warningSoundId)
{
}

LaserEffect::~LaserEffect()
{
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
    Platform::EventBus::Unregister<PlatformObjectEvent>(*this);
}

// Swaps the line renderers, hit effect and sight line for their counterparts in the clone. Without
// this the clone would move and switch the source's objects.
void LaserEffect::OnCloned(const Platform::CloneMap& map)
{
    for (auto& line : _lineRenderers)
    {
        line = map.Map(line);
    }
    _hitEffect = map.Map(_hitEffect);
    _lineOfSight = map.Map(_lineOfSight);
}

Platform::Vector3 LaserEffect::StartDirection(float startAngle)
{
    // The angle is negated because a positive turn about z runs counterclockwise: 90 becomes -90
    // and turns (0, 1, 0) into (1, 0, 0).
    return Platform::Quaternion::Euler(0.0f, 0.0f, -startAngle) * Platform::Vector3(0.0f, 1.0f, 0.0f);
}

void LaserEffect::SetUserData(const UserLevelEditor::UserLaserSave& save)
{
    // A save without a cell leaves the current one in place.
    if (save.Grid)
    {
        _grid = *save.Grid;
    }
    _currentPhaseData.StartDelay = save.StartTime;
    _currentPhaseData.LaserLength = save.LaserLength;
    _currentPhaseData.LineOfSightRotateSpeed = save.LineOfSightRotateSpeed;
    _currentPhaseData.IntervalTime = save.IntervalTime;
    _currentPhaseData.IntervalStep = save.IntervalStep;
    _startAngle = save.StartAngle;
    _curLineDirection = StartDirection(_startAngle);
    _lineOfSightRotateSpeed = _currentPhaseData.LineOfSightRotateSpeed;
}

void LaserEffect::Awake()
{
    // NameToLayer gives a layer's index, and the shift turns it into a mask bit: indices 3 and 6
    // would give 8 | 64 = 72. The sight line and the beam share this mask, so both stop at the
    // same kinds of collider.
    _lineOfSightCollisionMask =
        (1 << Platform::LayerMask::NameToLayer("Ground")) | (1 << Platform::LayerMask::NameToLayer("Player"));
    _laserStatusType = LaserStatusType::WaitingStart;
    // Each field passes its own value as the fallback, so without configuration the delays stay at
    // 1, 2 and 1 seconds.
    _laserLaunchDelay = ConfigSeconds("laser_launch_delay", _laserLaunchDelay);
    _laserLaunchTime = ConfigSeconds("laser_launch_time", _laserLaunchTime);
    _laserAfterLaunchDelay = ConfigSeconds("laser_after_launch_delay", _laserAfterLaunchDelay);
    _intervalTimer = Platform::Net::TickTimer::None();
}

void LaserEffect::OnEnable()
{
    // Forgetting the last phase lets a re-enabled laser react to the next phase event even if it
    // repeats the one seen before.
    _enteredPhase = GamePhase::None;
    Platform::EventBus::Register<GamePhaseChangedEvent>(*this);
    Platform::EventBus::Register<PlatformObjectEvent>(*this);
}

void LaserEffect::OnDisable()
{
    for (const auto& ref : _lineRenderers)
    {
        if (Platform::LineRenderer* line = ref.Get())
        {
            // Both ends at the laser's own position give the line no length, so no old beam is
            // left in its points.
            line->SetPositions({transform().Position(), transform().Position()});
        }
    }
    ShowHitEffect(false);
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
    Platform::EventBus::Unregister<PlatformObjectEvent>(*this);
    StopWarningSound();
}

void LaserEffect::OnDestroy()
{
    StopWarningSound();
}

bool LaserEffect::IsServer() const
{
    const Platform::Net::NetworkRunner* runner = _runner.Get();
    return runner != nullptr && runner->IsServer();
}

// An id of -1 means no warning sound is held, so repeated calls do nothing. The id is cleared even
// without a sound manager, since BeforeLaunch starts a sound only while the id is negative.
void LaserEffect::StopWarningSound()
{
    if (_laserWarningAudioId >= 0)
    {
        if (Core::SoundManager* sounds = Core::SoundManager::Current())
        {
            sounds->StopSound(_laserWarningAudioId);
        }
        _laserWarningAudioId = -1;
    }
}

void LaserEffect::ShowBeam(bool shown)
{
    for (const auto& ref : _lineRenderers)
    {
        if (Platform::LineRenderer* line = ref.Get())
        {
            line->SetEnabled(shown);
        }
    }
}

bool LaserEffect::IsBeamShown() const
{
    return std::any_of(_lineRenderers.begin(), _lineRenderers.end(),
                       [](const auto& ref) { return ref.Get() != nullptr && ref.Get()->Enabled(); });
}

void LaserEffect::ShowHitEffect(bool shown)
{
    if (Platform::Transform* effect = _hitEffect.Get())
    {
        effect->gameObject().SetActive(shown);
    }
}

bool LaserEffect::IsHitEffectShown() const
{
    const Platform::Transform* effect = _hitEffect.Get();
    return effect != nullptr && effect->gameObject().ActiveSelf();
}

void LaserEffect::SetSightEnabled(bool enabled)
{
    if (LineOfSight* sight = _lineOfSight.Get())
    {
        sight->SetEnabled(enabled);
    }
}

// Lets a relayed call set the status without restarting a countdown. The server receives its own
// relays too, so it also takes over the rounded aim while its timer runs on.
void LaserEffect::SetLaserType(LaserStatusType type, const Platform::Vector3& direction)
{
    _laserStatusType = type;
    _curLineDirection = direction;
    if (LineOfSight* sight = _lineOfSight.Get())
    {
        sight->SetCurLineDirection(direction);
    }
}

// Leaves the status and the start and stage timers as they are; callers set those themselves. It
// must stay harmless when repeated, because WaitingStart calls it every frame.
void LaserEffect::Reset()
{
    StopWarningSound();
    ShowBeam(false);
    ShowHitEffect(false);
    _curLineDirection = StartDirection(_startAngle);
    if (LineOfSight* sight = _lineOfSight.Get())
    {
        // The callback captures this laser, so the sight line may call it only while the laser
        // lives. Hits reported outside FindTarget are dropped in OnHitLineOfSight.
        sight->Init([this] { OnHitLineOfSight(); }, _currentPhaseData.LaserLength, _lineOfSightCollisionMask,
                    _runner.Get());
        sight->Blinking(false);
        sight->SetCurLineDirection(_curLineDirection);
    }
    _lineOfSightRotateSpeed = _currentPhaseData.LineOfSightRotateSpeed;
    _intervalTimer = Platform::Net::TickTimer::None();
    SetSightEnabled(true);
}

// Sends aim and speed with every event type; the manager forwards the aim for a transition and the
// speed for ChangeInterval.
void LaserEffect::Raise(int eventType)
{
    LaserEffectEvent::Trigger(static_cast<LaserEffectEvent::E>(eventType), _grid, _curLineDirection,
                              _lineOfSightRotateSpeed);
}

void LaserEffect::ArmStartTimer()
{
    if (IsServer())
    {
        _laserStartTimer =
            Platform::Net::TickTimer::CreateFromSeconds(*_runner.Get(), _currentPhaseData.StartDelay);
    }
}

void LaserEffect::OnHitLineOfSight()
{
    // The status test lets only the first hit of a sweep through. Later hits during the warning
    // would otherwise restart the launch delay and put off the shot.
    if (!IsServer() || _laserStatusType != LaserStatusType::FindTarget)
    {
        return;
    }
    _laserStatusType = LaserStatusType::BeforeLaunch;
    _laserTimer = Platform::Net::TickTimer::CreateFromSeconds(*_runner.Get(), _laserLaunchDelay);
    Raise(static_cast<int>(LaserEffectEvent::E::BeforeLaunch));
}

void LaserEffect::RotateLineOfSight()
{
    // Scaling by the frame time makes the sweep independent of the frame rate: 30 degrees per
    // second over a 0.02 s frame turns the aim 0.6 degrees clockwise. Client aims may drift apart
    // between relays, and the next relayed direction corrects them.
    _curLineDirection =
        Platform::Quaternion::Euler(0.0f, 0.0f, -_lineOfSightRotateSpeed * Platform::Time::DeltaTime()) *
        _curLineDirection;
    if (LineOfSight* sight = _lineOfSight.Get())
    {
        sight->SetCurLineDirection(_curLineDirection);
    }
}

void LaserEffect::FrameUpdate()
{
    UpdateLaser();
    UpdateInterval();
}

// Reapplies the visuals of the current status each frame, so a client whose status was set by a
// relay needs no separate entry step. Testing server first also guards the runner, which may be
// null on other peers.
void LaserEffect::UpdateLaser()
{
    const Platform::Net::NetworkRunner* runner = _runner.Get();
    const bool server = IsServer();
    switch (_laserStatusType)
    {
    case LaserStatusType::WaitingStart:
        Reset();
        break;
    case LaserStatusType::Start:
        // A start timer that was never armed counts as done here, so the sweep begins at once.
        // Clients always take the else branch and keep the sight line off until FindTarget is
        // relayed.
        if (server && _laserStartTimer.ExpiredOrNotRunning(*runner))
        {
            _laserStatusType = LaserStatusType::FindTarget;
            Raise(static_cast<int>(LaserEffectEvent::E::FindTarget));
        }
        else
        {
            SetSightEnabled(false);
        }
        ShowHitEffect(false);
        break;
    case LaserStatusType::FindTarget:
        SetSightEnabled(true);
        ShowBeam(false);
        ShowHitEffect(false);
        RotateLineOfSight();
        break;
    case LaserStatusType::BeforeLaunch:
        // The held id keeps the sound from being started again on each frame of the warning.
        if (_laserWarningAudioId < 0)
        {
            if (Core::SoundManager* sounds = Core::SoundManager::Current())
            {
                _laserWarningAudioId = sounds->Play(_warningSoundId, transform().Position(), true,
                                                    Core::SoundManager::SameClipPlayType::Skip);
            }
        }
        if (LineOfSight* sight = _lineOfSight.Get())
        {
            sight->Blinking(true);
        }
        if (server && _laserTimer.Expired(*runner))
        {
            _laserStatusType = LaserStatusType::Launch;
            Raise(static_cast<int>(LaserEffectEvent::E::Launch));
            // The same timer now measures the beam. With the default times a sight hit leads to 1
            // s of warning, 2 s of beam and 1 s of cooldown, so the next sweep begins about 4 s
            // after the hit.
            _laserTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, _laserLaunchTime);
        }
        break;
    case LaserStatusType::Launch:
        StopWarningSound();
        SetSightEnabled(false);
        ShowBeam(true);
        if (server && _laserTimer.Expired(*runner))
        {
            _laserStatusType = LaserStatusType::AfterLaunch;
            Raise(static_cast<int>(LaserEffectEvent::E::AfterLaunch));
            _laserTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, _laserAfterLaunchDelay);
        }
        // Runs each frame of the launch, including the one that ends it, so a runner stepping into
        // the beam later is still hit. The aim holds still because only FindTarget rotates it.
        DrawLaser();
        break;
    case LaserStatusType::AfterLaunch:
        SetSightEnabled(true);
        if (server && _laserTimer.Expired(*runner))
        {
            _laserStatusType = LaserStatusType::FindTarget;
            Raise(static_cast<int>(LaserEffectEvent::E::FindTarget));
        }
        break;
    }
}

void LaserEffect::UpdateInterval()
{
    const Platform::Net::NetworkRunner* runner = _runner.Get();
    // IsServer comes first so that the runner is not null when the timer reads it. After a reset
    // the timer is not running, so the first step comes as soon as the laser leaves WaitingStart,
    // and later ones follow IntervalTime apart. A step that would pass the ceiling is not taken:
    // from 100 with steps of 15 the speed reaches 115 and stays there, since 130 exceeds 120.
    if (!IsServer() || _laserStatusType == LaserStatusType::WaitingStart ||
        _currentPhaseData.IntervalTime <= 0.0f || !_intervalTimer.ExpiredOrNotRunning(*runner) ||
        _lineOfSightRotateSpeed + _currentPhaseData.IntervalStep > MAX_ROTATE_SPEED)
    {
        return;
    }
    _intervalTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, _currentPhaseData.IntervalTime);
    _lineOfSightRotateSpeed =
        std::min(_lineOfSightRotateSpeed + _currentPhaseData.IntervalStep, MAX_ROTATE_SPEED);
    Raise(static_cast<int>(LaserEffectEvent::E::ChangeInterval));
}

// Casts anew each frame and shortens the beam to what it meets. From (2, 3) aiming up with length
// 10 the end is (2, 13), but a hit at (2, 7) ends it there. Every peer draws the result, while
// only the server goes on to kill.
void LaserEffect::DrawLaser()
{
    const Platform::Vector3 origin = transform().Position();
    Platform::RaycastHit hit;
    Platform::Vector3 end = origin + _curLineDirection * _currentPhaseData.LaserLength;
    const bool hitSomething = LaserRay::Cast(origin, _curLineDirection, _currentPhaseData.LaserLength,
                                             _lineOfSightCollisionMask, _runner.Get(), hit);
    if (hitSomething)
    {
        _laserHitPos = hit.point;
        end = hit.point;
    }
    for (const auto& ref : _lineRenderers)
    {
        if (Platform::LineRenderer* line = ref.Get())
        {
            line->SetUseWorldSpace(true);
            line->SetPositions({origin, end});
        }
    }
    if (Platform::Transform* effect = _hitEffect.Get())
    {
        // The offset along the surface normal lifts the effect off the surface it marks.
        effect->SetPosition(hitSomething ? hit.point + hit.normal * _hitOffset : end);
        effect->gameObject().SetActive(hitSomething);
    }
    if (hitSomething && IsServer())
    {
        if (Platform::Collider* collider = hit.collider.Get())
        {
            KillHit(*collider);
        }
    }
}

// Colliders without an agent above them, such as ground, are ignored.
void LaserEffect::KillHit(Platform::Collider& collider)
{
    auto* agent = collider.GetComponentInParent<IAgent>(true);
    if (agent == nullptr)
    {
        return;
    }
    const IGameModeManager* modes = IGameModeManager::Instance();
    // Without a mode manager the Main rules apply, under which a lone agent is spared by the check
    // below.
    const Data::ModeType mode = modes != nullptr ? modes->Mode() : Data::ModeType::Main;
    if ((mode == Data::ModeType::Main || mode == Data::ModeType::FallingSky) &&
        AgentManager::AllAgents().size() == 1)
    {
        return;
    }
    // An agent already dead adds nothing to the count, though OnDead is still called on it.
    if (!agent->IsDead())
    {
        ++_kills;
    }
    agent->OnDead();
}

void LaserEffect::OnEvent(const GamePhaseChangedEvent& event)
{
    // An event without a source counts for every session, while one from another session is
    // ignored. Skipping a repeated phase keeps a second Running event from arming the start delay
    // again.
    if ((event.Source != nullptr && event.Source != _runner.Get()) || event.Phase == _enteredPhase)
    {
        return;
    }
    _enteredPhase = event.Phase;
    if (event.Phase == GamePhase::Running)
    {
        _laserStatusType = LaserStatusType::Start;
        ArmStartTimer();
    }
    else if (event.Phase == GamePhase::RoundResult)
    {
        _laserStatusType = LaserStatusType::WaitingStart;
    }
}

// Restarts the laser within the running phase once everyone is dead. Reset keeps the status, so
// Start set before it survives, and the full start delay runs again.
void LaserEffect::OnEvent(const PlatformObjectEvent& event)
{
    if (event.EventType != PlatformObjectEvent::E::AllDead)
    {
        return;
    }
    _laserStatusType = LaserStatusType::Start;
    Reset();
    ArmStartTimer();
}

} // namespace Vantrel::Engine::LevelObjects
