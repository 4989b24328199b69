/*
 * Runs one windmill through its cycle of waiting, warning and launching. UpdateWindmill drives the
 * cycle from tick timers, while OnTrigger starts the warning in trigger mode; StartWarning and
 * Launch hand over through _isLaunching and _launchTimer. The wind area reports colliders to
 * AgentEnter and AgentExit, which keep the list that Launch pushes. SetUserData must come before
 * EnableWindmill, because the delays and the mode are read from then on.
 */
#include "levelobjects/windmill/Windmill.h"

#include "data/tables/DataManager.h"
#include "framework/sound/SoundManager.h"
#include "hero/VTNetworkObjectController.h"
#include "levelobjects/trigger/TriggerManager.h"
#include "levelobjects/windmill/WindmillManager.h"
#include "levelobjects/windmill/WindmillTrigger.h"
#include "match/core/items/boost/IBoostStarter.h"
#include "match/core/skills/effects/ObjectActionData.h"
#include "platform/async/Routines.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/Collider.h"
#include "skills/heroes/SkillBuffList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vantrel::Engine::LevelObjects
{

namespace
{

const int AnimTriggerOn = Platform::Animator::StringToHash("On");

Core::SoundManager* Sounds()
{
    return Core::SoundManager::Current();
}

} // namespace

// Copies the references, skill, sounds and grid. Level data, session, managers, timers and listed
// runners start at their defaults, so a clone has to be set up and enabled itself.
Windmill::Windmill(const Windmill& other)
    : Cloneable(other), IGridObject(), IInteractionObject(), IFromInteractionSave(),
      _animator(other._animator), _trigger(other._trigger), _effect(other._effect), _skillID(other._skillID),
      _windmillWarningSound(other._windmillWarningSound), _windmillLaunchSound(other._windmillLaunchSound),
      _grid(other._grid)
{
}

Windmill::~Windmill() = default;

void Windmill::OnCloned(const Platform::CloneMap& map)
{
    // The copy constructor took over the source's references; mapping them makes the clone drive
    // its own parts.
    _animator = map.Map(_animator);
    _trigger = map.Map(_trigger);
    _effect = map.Map(_effect);
}

void Windmill::SetUserData(const UserLevelEditor::UserWindmillSave& save)
{
    _angle = save.Angle;
    _delayLaunch = save.DelayLaunch;
    _isTriggerAction = save.IsTriggerAction;
    _delayLoop = save.DelayLoop;
    transform().SetEulerAngles(Platform::Vector3(0.0f, save.Angle, 0.0f));
    if (WindmillTrigger* trigger = _trigger.Get())
    {
        // Width goes before angle: SetWidth writes a positive x scale on the visual, and SetAngle
        // then puts the mirroring back.
        trigger->SetWidth(save.Width);
        trigger->SetAngle(save.Angle);
    }
    if (Platform::Transform* effect = _effect.Get())
    {
        effect->SetLocalScale(Platform::Vector3(static_cast<float>(save.Width), 1.0f, 1.0f));
        effect->gameObject().SetActive(false);
    }
    // The push lies in the XY plane, opposite to the facing. With Angle 0 and ForceMultiplier 10
    // the angle is 180 degrees and the velocity about (-10, 0, 0); with Angle 90 it is 270 degrees
    // and about (0, -10, 0).
    const double radians = (static_cast<double>(save.Angle) + AddAngleBoostEffect) * std::numbers::pi / 180.0;
    _velocity = Platform::Vector3(save.ForceMultiplier * static_cast<float>(std::cos(radians)),
                                  save.ForceMultiplier * static_cast<float>(std::sin(radians)), 0.0f);
    InitializeWindmill();
}

void Windmill::SetManager(WindmillManager& manager)
{
    _manager = manager;
    manager.AddWindmill(*this);
}

void Windmill::SetTriggerManager(TriggerManager& manager, int triggerId)
{
    // Both values are kept because OnDestroy needs them to take the receiver out again.
    _triggerManager = manager;
    _triggerId = triggerId;
    manager.AddReceiver(triggerId, *this);
}

void Windmill::SetAreaVisibility(bool state)
{
    if (WindmillTrigger* trigger = _trigger.Get())
    {
        trigger->SetAreaVisibility(state);
    }
}

bool Windmill::IsServer() const
{
    const Platform::Net::NetworkRunner* runner = _runner.Get();
    return runner != nullptr && runner->IsServer();
}

bool Windmill::IsEffectShown() const
{
    const Platform::Transform* effect = _effect.Get();
    return effect != nullptr && effect->gameObject().ActiveSelf();
}

void Windmill::ShowEffect(bool shown)
{
    if (Platform::Transform* effect = _effect.Get())
    {
        effect->gameObject().SetActive(shown);
    }
}

void Windmill::StopWarningSound()
{
    // An id of -1 means that no warning sound is held. The id is cleared even without a sound
    // manager, so repeated calls from reset, launch, disable and destroy do nothing more.
    if (_windMillWaningAudioId >= 0)
    {
        if (Core::SoundManager* sounds = Sounds())
        {
            sounds->StopSound(_windMillWaningAudioId);
        }
        _windMillWaningAudioId = -1;
    }
}

void Windmill::InitializeWindmill()
{
    _isWindmillEnabled = false;
    _isLaunching = false;
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->SetTrigger(AnimTriggerOn);
    }
    ShowEffect(false);
    // Runners still standing in the area are listed again by later AgentEnter calls once the
    // windmill is enabled.
    _controllers.clear();
    StopWarningSound();
}

void Windmill::StartLoopTimer()
{
    if (const Platform::Net::NetworkRunner* runner = _runner.Get())
    {
        _loopTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, _delayLoop);
    }
}

void Windmill::EnableWindmill()
{
    _isWindmillEnabled = true;
    // Trigger mode leaves the loop timer alone, since UpdateWindmill never reads it in that mode.
    if (!_isTriggerAction)
    {
        StartLoopTimer();
    }
}

// Loop mode alternates two timers. With a loop delay of 5 s and a launch delay of 1.5 s, the
// warning starts about 5 s after enabling and the launch follows at 6.5 s; the loop timer restarts
// there, so the next warning comes at 11.5 s.
void Windmill::UpdateWindmill()
{
    const Platform::Net::NetworkRunner* runner = _runner.Get();
    if (!_isWindmillEnabled || runner == nullptr)
    {
        return;
    }
    if (_isTriggerAction)
    {
        if (_isLaunching && _launchTimer.Expired(*runner))
        {
            Launch(true);
        }
        return;
    }
    // The loop timer stays expired during the warning, which lets later ticks reach the launch
    // check below. It is restarted only after the launch.
    if (!_loopTimer.Expired(*runner))
    {
        return;
    }
    if (!_isLaunching)
    {
        StartWarning();
    }
    else if (_launchTimer.Expired(*runner))
    {
        Launch(true);
        StartLoopTimer();
    }
}

void Windmill::OnTrigger()
{
    const Platform::Net::NetworkRunner* runner = _runner.Get();
    // A launch timer that was never started counts as ready, so the first trigger gets through;
    // one still running means a warning is under way and the new trigger is dropped.
    if (_isWindmillEnabled && runner != nullptr && _launchTimer.ExpiredOrNotRunning(*runner))
    {
        StartWarning();
    }
}

void Windmill::StartWarning()
{
    const Platform::Net::NetworkRunner* runner = _runner.Get();
    if (!_isWindmillEnabled || runner == nullptr)
    {
        return;
    }
    _isLaunching = true;
    _launchTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, _delayLaunch);
    if (WindmillTrigger* trigger = _trigger.Get())
    {
        trigger->SetVisibility(true);
        trigger->StartPlayAnimation(_delayLaunch);
    }
    if (Core::SoundManager* sounds = Sounds())
    {
        // The id is kept because the sound has to be stopped by the launch, a reset or the
        // windmill's end.
        _windMillWaningAudioId = sounds->Play(_windmillWarningSound, transform().Position(), true,
                                              Core::SoundManager::SameClipPlayType::Skip);
    }
}

// Runs in two ways: with the effect when the launch timer expires, and without it when AgentEnter
// finds a latecomer. The second way pushes the listed runners again but leaves the launch count,
// fan, routine and sounds untouched.
void Windmill::Launch(bool isEffect)
{
    if (!_isWindmillEnabled)
    {
        return;
    }
    _isLaunching = false;
    if (WindmillTrigger* trigger = _trigger.Get())
    {
        trigger->SetVisibility(false);
    }
    if (isEffect)
    {
        ++_launches;
        if (Platform::Animator* animator = _animator.Get())
        {
            animator->SetTrigger(AnimTriggerOn);
        }
        // The routine runs on this object, so it is started only while the object is active in the
        // scene.
        if (gameObject().ActiveInHierarchy())
        {
            // On the windmill itself, so that the effect ends with it; a reset lets it finish.
            Platform::StopRoutine(_effectRoutine);
            _effectRoutine = Platform::StartRoutine(*this, LaunchEffect());
        }
        StopWarningSound();
        if (Core::SoundManager* sounds = Sounds())
        {
            sounds->Play(_windmillLaunchSound, transform().Position(), true,
                         Core::SoundManager::SameClipPlayType::MultiPlay);
        }
    }
    // A copy: pushing may end a runner's stay in the area.
    const std::vector<Platform::Ref<VTNetworkObjectController>> listed = _controllers;
    for (const auto& ref : listed)
    {
        if (VTNetworkObjectController* controller = ref.Get())
        {
            Push(*controller);
        }
    }
}

// The shown effect is also the window in which AgentEnter still pushes latecomers, so changing
// EffectTime changes gameplay as well as looks.
Platform::Routine Windmill::LaunchEffect()
{
    ShowEffect(true);
    Platform::Task<void> wait = Platform::Delay(EffectTime);
    co_yield std::move(wait);
    ShowEffect(false);
}

void Windmill::Push(VTNetworkObjectController& controller)
{
    if (Item::IBoostStarter* boosts = Item::IBoostStarter::Instance())
    {
        // The boost needs no session, so it comes before the runner check; the buffs below need
        // the session's ticks.
        boosts->StartBoost(controller, Item::BoostKindType::SmallBoost, _velocity, 0.0f);
    }
    const Platform::Net::NetworkRunner* runner = _runner.Get();
    if (runner == nullptr)
    {
        return;
    }
    const nlohmann::json* level = Data::DataManager::Instance().GetSkillLevelData(_skillID, 1);
    std::vector<BuffApplication> buffs;
    // The duration in the skill data is ignored: each buff ends BoostDelay seconds after the
    // current tick.
    for (const auto& [buffId, seconds] : SkillBuffList::Read(level, SkillBuffList::Target))
    {
        (void)seconds;
        const auto* buff = Data::DataManager::Instance().Buffs().Find(buffId);
        ObjectActionData action;
        action.TargetId = controller.NetworkId();
        action.SkillId = _skillID;
        action.SkillLevel = 1;
        action.BuffId = buffId;
        action.StartTick = runner->Tick();
        action.EndTick = Platform::Net::TickTimer::CreateFromSeconds(*runner, BoostDelay).TargetTick();
        buffs.emplace_back(buff->get(), action);
    }
    if (!buffs.empty())
    {
        // The buffs are applied with no player as their source.
        controller.ApplyEffects(buffs, Platform::Net::PlayerRef::None(), 0.0f);
    }
}

VTNetworkObjectController* Windmill::ControllerOf(Platform::Collider& other) const
{
    // The collider may sit on a child of the runner, so the controller is searched for up the
    // hierarchy.
    auto* controller = other.GetComponentInParent<VTNetworkObjectController>(true);
    // Only this session's runners count (peers that share a process share one physics world).
    if (controller == nullptr || controller->Runner() != _runner.Get())
    {
        return nullptr;
    }
    return controller;
}

bool Windmill::IsListed(const VTNetworkObjectController& controller) const
{
    return std::any_of(_controllers.begin(), _controllers.end(),
                       [&](const auto& ref) { return ref.Get() == &controller; });
}

void Windmill::AgentEnter(Platform::Collider& other)
{
    if (!IsServer() || !_isWindmillEnabled)
    {
        return;
    }
    VTNetworkObjectController* controller = ControllerOf(other);
    // The wind area reports a runner again and again while it stays inside; the list check keeps
    // it to one entry and one late push per stay.
    if (controller == nullptr || controller->IsDead() || IsListed(*controller))
    {
        return;
    }
    _controllers.emplace_back(*controller);
    // A runner that enters while the effect is still showing is pushed at once. With an effect of
    // 0.75 s, entering 0.5 s after the launch still counts, while entering after 1 s means waiting
    // for the next launch. During a new warning the coming launch takes care of it.
    if (!_isLaunching && IsEffectShown())
    {
        Launch(false);
    }
}

void Windmill::AgentExit(Platform::Collider& other)
{
    // Being enabled is not required here, so a runner can leave the list in any state.
    if (!IsServer())
    {
        return;
    }
    if (VTNetworkObjectController* controller = ControllerOf(other))
    {
        RemoveAgent(*controller);
    }
}

void Windmill::RemoveAgent(VTNetworkObjectController& controller)
{
    // Checked here as well because WindmillManager calls this directly on every peer.
    if (!IsServer())
    {
        return;
    }
    // References whose runner no longer exists are dropped in the same pass.
    std::erase_if(_controllers,
                  [&](const auto& ref) { return ref.Get() == &controller || ref.Get() == nullptr; });
}

void Windmill::OnDisable()
{
    StopWarningSound();
}

void Windmill::OnDestroy()
{
    StopWarningSound();
    // Either manager may be unset or already gone, so each list is left only if its owner still
    // exists.
    if (WindmillManager* manager = _manager.Get())
    {
        manager->Remove(*this);
    }
    if (TriggerManager* triggers = _triggerManager.Get())
    {
        triggers->RemoveReceiver(_triggerId, *this);
    }
}

} // namespace Vantrel::Engine::LevelObjects
