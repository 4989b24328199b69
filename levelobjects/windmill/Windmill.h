#pragma once

#include "level/UserWindmillSave.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "levelobjects/registry/IInteractionObject.h"
#include "levelobjects/trigger/ITriggerEventReceiver.h"
#include "levelobjects/windmill/WindmillTrigger.h"
#include "platform/anim/Animator.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/TickTimer.h"

#include <vector>

namespace Vantrel::Platform
{
class Collider;
}

namespace Vantrel::Engine
{
class VTNetworkObjectController;
}

namespace Vantrel::Engine::LevelObjects
{

class TriggerManager;
class WindmillManager;

// A fan on a cell that blows runners away. It warns first (its wind area blinks, the warning sound plays),
// then launches: every runner in the wind area has its velocity replaced by the push velocity (a small boost
// through the boost service) and gets the buffs of the windmill's skill for half a second. In loop mode it
// launches again and again with a pause before each warning; in trigger mode only when its trigger fires.
//
// Every peer runs its own windmills from the phase events and its own tick timers, so the warning and the
// launch show everywhere; only the server lists the runners in the wind area, so only the server pushes.
// The blink and the launch effect run on the frame clock: a reset lets them finish, the windmill's
// destruction ends them.
class Windmill final : public Platform::Cloneable<Windmill>,
                       public IGridObject,
                       public IInteractionObject,
                       public IFromInteractionSave<UserLevelEditor::UserWindmillSave>,
                       public ITriggerEventReceiver
{
public:
    // Degrees added to the facing for the push direction.
    static constexpr float AddAngleBoostEffect = 180.0f;
    // Seconds the launch buffs last.
    static constexpr float BoostDelay = 0.5f;
    // Seconds the launch effect is shown.
    static constexpr float EffectTime = 0.75f;

    Windmill() = default;
    Windmill(const Windmill& other);
    ~Windmill() override;

    void SetUserData(const UserLevelEditor::UserWindmillSave& save) override;
    void SetRunner(Platform::Net::NetworkRunner* session) override { _runner = session; }
    Platform::Net::NetworkRunner* Runner() const { return _runner.Get(); }
    Platform::Vector2Int Grid() const override { return _grid; }
    // Stores the manager and joins its list.
    void SetManager(WindmillManager& manager);
    // Shows or hides the wind area (the level editor's view of it).
    void SetAreaVisibility(bool state);

    // Disabled, not launching, the fan's "On" trigger, the effect hidden, nobody listed, the warning sound
    // stopped. A wind area shown by a running warning stays shown.
    void InitializeWindmill();
    // Runs from now on; in loop mode the first warning comes after the loop delay.
    void EnableWindmill();
    // Once per simulation tick on every peer.
    void UpdateWindmill();
    // The warning: launching, the launch timer, the area shown and blinking, the warning sound.
    void StartWarning();
    // Pushes every listed runner (server); with the effect also the fan, effect and sounds.
    void Launch(bool isEffect);
    // The windmill's trigger id fired: a warning unless one runs.
    void OnTrigger() override;
    // Trigger mode: the windmill answers the trigger id of the trigger manager from now on.
    void SetTriggerManager(TriggerManager& manager, int triggerId);

    // From the wind area (server only while enabled): a collider is in it, or left it.
    void AgentEnter(Platform::Collider& other);
    void AgentExit(Platform::Collider& other);
    // Server: the runner leaves the list.
    void RemoveAgent(VTNetworkObjectController& controller);

    bool IsEnabled() const { return _isWindmillEnabled; }
    bool IsLaunching() const { return _isLaunching; }
    bool IsTriggerAction() const { return _isTriggerAction; }
    bool IsEffectShown() const;
    const Platform::Vector3& Velocity() const { return _velocity; }
    float Angle() const { return _angle; }
    float DelayLaunch() const { return _delayLaunch; }
    float DelayLoop() const { return _delayLoop; }
    std::size_t ListedRunners() const { return _controllers.size(); }
    bool IsListed(const VTNetworkObjectController& controller) const;
    WindmillTrigger* Trigger() const { return _trigger.Get(); }
    // Launches with the effect so far on this peer.
    int Launches() const { return _launches; }
    // The launch effect's frame-loop run (empty before the first launch).
    Platform::RoutineHandle EffectRoutine() const { return _effectRoutine; }

protected:
    void OnCloned(const Platform::CloneMap& map) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool IsServer() const;
    Platform::Routine LaunchEffect();
    void ShowEffect(bool shown);
    void StopWarningSound();
    void StartLoopTimer();
    void Push(VTNetworkObjectController& controller);
    VTNetworkObjectController* ControllerOf(Platform::Collider& other) const;

    Platform::Ref<Platform::Animator> _animator;
    Platform::Ref<WindmillTrigger> _trigger;
    Platform::Ref<Platform::Transform> _effect;
    int _skillID = 30004;
    int _windmillWarningSound = 0;
    int _windmillLaunchSound = 0;
    Platform::Vector2Int _grid{1, 1};
    float _angle = 0.0f;
    float _delayLaunch = 1.5f;
    bool _isTriggerAction = false;
    float _delayLoop = 5.0f;
    Platform::Ref<Platform::Net::NetworkRunner> _runner;
    Platform::Ref<WindmillManager> _manager;
    Platform::Ref<TriggerManager> _triggerManager;
    int _triggerId = 0;
    bool _isWindmillEnabled = false;
    Platform::Vector3 _velocity;
    Platform::Net::TickTimer _launchTimer;
    Platform::Net::TickTimer _loopTimer;
    bool _isLaunching = false;
    std::vector<Platform::Ref<VTNetworkObjectController>> _controllers;
    int _windMillWaningAudioId = -1;
    Platform::RoutineHandle _effectRoutine;
    int _launches = 0;

    VANTREL_FIELD_NAMED(Windmill, _animator, "animator");
    VANTREL_FIELD_NAMED(Windmill, _trigger, "trigger");
    VANTREL_FIELD_NAMED(Windmill, _effect, "effect");
    VANTREL_FIELD_NAMED(Windmill, _skillID, "skillID");
    VANTREL_FIELD_NAMED(Windmill, _windmillWarningSound, "windmillWarningSound");
    VANTREL_FIELD_NAMED(Windmill, _windmillLaunchSound, "windmillLaunchSound");
    VANTREL_FIELD_NAMED(Windmill, _grid, "grid");
};

} // namespace Vantrel::Engine::LevelObjects
