/*
 * Runs the states of an animator controller layer by layer: it advances time, fires clip events,
 * calls state behaviours and follows transitions. Initialize builds the run-time layers and
 * parameters from the controller and enters the start states; after that, Play and the transitions
 * in Update change state through Exit followed by Enter. Event handlers may call back into the
 * animator, so Update and FireEvents compare _stateChanges and the controller after such calls and
 * stop working on a state that is no longer current. States and parameters are looked up by the
 * hash that StringToHash makes of their names.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimationEvent.h"
#include "platform/anim/IAnimationEventHandler.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <string>

namespace Vantrel::Platform
{

// The copy shares the controller and takes the settings, but not the layers, parameters or
// behaviours: a clone builds its own when it initializes.
Animator::Animator(const Animator& other)
    : Cloneable(other), _controller(other._controller), _speed(other._speed), _updateMode(other._updateMode),
      _keepStateOnDisable(other._keepStateOnDisable)
{
}

Animator::~Animator() = default;

int Animator::StringToHash(std::string_view name)
{
    // This is 32-bit FNV-1a, so names are case-sensitive. The cast to unsigned char keeps bytes
    // above 127 from being sign-extended into the hash.
    std::uint32_t hash = 2166136261u;
    for (const char c : name)
    {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    _controller = std::move(controller);
    // With the flag cleared, Initialize does not try to exit states whose layers are dropped here,
    // so the old behaviours get no OnStateExit. On a disabled animator the new controller waits
    // for OnEnable or the first Play.
    _initialized = false;
    _behaviours.clear();
    _layers.clear();
    _parameters.clear();
    if (IsActiveAndEnabled())
    {
        Initialize();
    }
}

void Animator::OnEnable()
{
    // With _keepStateOnDisable, an animator that was already initialized resumes with its old
    // states, times and parameters; otherwise enabling restarts it.
    if (!_initialized || !_keepStateOnDisable)
    {
        Initialize();
    }
}

void Animator::CreateBehaviours()
{
    _behaviours.clear();
    for (const auto& layer : _controller->Layers())
    {
        auto& states = _behaviours.emplace_back();
        for (const auto& state : layer.states)
        {
            // Added even for a state without behaviours, because the lists are indexed by the
            // controller's layer and state numbers. A factory that returns null adds nothing.
            auto& list = states.emplace_back();
            for (const auto& factory : state.behaviours)
            {
                if (auto behaviour = factory())
                {
                    list.push_back(std::move(behaviour));
                }
            }
        }
    }
}

// Resets the parameters to their defaults and puts each layer that has states into its start
// state. It also serves as a restart, for Rebind and for enabling without kept state, so states
// that are still running are exited first.
void Animator::Initialize()
{
    if (!_controller)
    {
        return;
    }
    // Behaviours outlive a restart and keep whatever they hold; SetController clears them, which
    // makes this create new ones.
    if (_behaviours.empty())
    {
        CreateBehaviours();
    }
    if (_initialized)
    {
        for (int layer = 0; layer < static_cast<int>(_layers.size()); ++layer)
        {
            Exit(layer);
        }
    }
    _parameters.clear();
    for (const auto& p : _controller->Parameters())
    {
        _parameters.push_back({p.nameHash, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    _layers.assign(_controller->Layers().size(), Layer{});
    // Set before the first Enter: an OnStateEnter that calls Play would otherwise find the
    // animator uninitialized and start Initialize again.
    _initialized = true;
    for (std::size_t i = 0; i < _controller->Layers().size(); ++i)
    {
        const AnimatorControllerLayer& layer = _controller->Layers()[i];
        if (layer.states.empty())
        {
            continue;
        }
        int state = 0;
        if (!layer.defaultState.empty())
        {
            state = _controller->FindState(static_cast<int>(i), StringToHash(layer.defaultState));
            // A default state name that the layer does not contain falls back to the layer's first
            // state.
            state = state < 0 ? 0 : state;
        }
        Enter(static_cast<int>(i), state, 0.0f);
    }
}

void Animator::Rebind()
{
    Initialize();
}

int Animator::LayerCount() const
{
    return _controller ? static_cast<int>(_controller->Layers().size()) : 0;
}

int Animator::GetLayerIndex(std::string_view layerName) const
{
    if (!_controller)
    {
        return -1;
    }
    const auto& layers = _controller->Layers();
    for (std::size_t i = 0; i < layers.size(); ++i)
    {
        if (layers[i].name == layerName)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Does no range check: the caller must have a controller and a valid layer, and must have ruled
// out a negative state.
const AnimatorState& Animator::StateOf(int layer, int state) const
{
    return _controller->Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
}

bool Animator::HasState(int layer, int stateNameHash) const
{
    return _controller && _controller->FindState(layer, stateNameHash) >= 0;
}

AnimatorStateInfo Animator::Info(int layer) const
{
    AnimatorStateInfo info;
    const Layer& current = _layers[static_cast<std::size_t>(layer)];
    if (current.state < 0)
    {
        return info;
    }
    const AnimatorState& state = StateOf(layer, current.state);
    info.shortNameHash = state.nameHash;
    // The full path joins layer and state with a dot: state "Idle" in layer "Base" is hashed as
    // "Base.Idle".
    info.fullPathHash =
        StringToHash(_controller->Layers()[static_cast<std::size_t>(layer)].name + "." + state.name);
    // Time counts passes and is not wrapped: 2.25 means a quarter of the way through the third
    // pass.
    info.normalizedTime = current.time;
    info.length = state.Length();
    info.speed = state.speed * _speed;
    info.loop = state.Loop();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    if (!_controller || layer < 0 || layer >= static_cast<int>(_layers.size()))
    {
        return {};
    }
    return Info(layer);
}

// Only notifies the behaviours; the layer still holds the old state afterwards. It must therefore
// run before Enter, which overwrites the state and time that Info reads here.
void Animator::Exit(int layer)
{
    Layer& current = _layers[static_cast<std::size_t>(layer)];
    if (current.state < 0)
    {
        return;
    }
    const AnimatorStateInfo info = Info(layer);
    const int state = current.state;
    for (auto& behaviour : _behaviours[static_cast<std::size_t>(layer)][static_cast<std::size_t>(state)])
    {
        behaviour->OnStateExit(*this, info, layer);
    }
}

void Animator::Enter(int layer, int state, float normalizedTime)
{
    Layer& current = _layers[static_cast<std::size_t>(layer)];
    current.state = state;
    current.time = normalizedTime;
    // Makes the next Update include the start point itself, so that an event at time 0 of a state
    // entered at 0 is not missed.
    current.fresh = true;
    // Lets a loop that is running further up the call stack notice that its state is no longer
    // current.
    ++_stateChanges;
    // Done before the behaviours are called, so OnStateEnter already finds the clip's objects
    // switched.
    SetClipObjects(layer, state);
    const AnimatorStateInfo info = Info(layer);
    for (auto& behaviour : _behaviours[static_cast<std::size_t>(layer)][static_cast<std::size_t>(state)])
    {
        behaviour->OnStateEnter(*this, info, layer);
    }
}

void Animator::SetClipObjects(int layer, int state)
{
    const AnimatorState& entered =
        _controller->Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    if (!entered.clip)
    {
        return;
    }
    for (const auto& [path, active] : entered.clip->activeObjects)
    {
        // A path that leads to no object is skipped without a message.
        if (Transform* object = transform().Find(path); object != nullptr)
        {
            object->gameObject().SetActive(active);
        }
    }
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime)
{
    const int hash = StringToHash(stateName);
    if (!_controller)
    {
        Debug::LogWarning("Animator.Play: '" + gameObject().Name() + "' has no controller");
        return;
    }
    bool found = false;
    // This search exists for the warning: the overload that takes a hash returns silently when the
    // state is unknown and could not print its name. A negative layer means any layer.
    for (int i = 0; i < LayerCount(); ++i)
    {
        if ((layer < 0 || layer == i) && _controller->FindState(i, hash) >= 0)
        {
            found = true;
            break;
        }
    }
    if (!found)
    {
        Debug::LogWarning("Animator.Play: state '" + std::string(stateName) + "' could not be found on '" +
                          gameObject().Name() + "'");
        return;
    }
    Play(hash, layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime)
{
    if (!_controller)
    {
        return;
    }
    if (!_initialized)
    {
        Initialize();
    }
    int target = -1;
    int targetLayer = -1;
    for (int i = 0; i < LayerCount(); ++i)
    {
        if (layer >= 0 && layer != i)
        {
            continue;
        }
        // With a negative layer, the first layer that contains the state is used and later ones
        // are not touched.
        target = _controller->FindState(i, stateNameHash);
        if (target >= 0)
        {
            targetLayer = i;
            break;
        }
    }
    if (target < 0)
    {
        return;
    }
    Layer& current = _layers[static_cast<std::size_t>(targetLayer)];
    // With kKeepTime, a state that is already playing runs on without exit or enter calls, and any
    // other state starts at 0. An explicit time restarts even the current state.
    if (normalizedTime == kKeepTime)
    {
        if (current.state == target)
        {
            return;
        }
        normalizedTime = 0.0f;
    }
    Exit(targetLayer);
    Enter(targetLayer, target, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float transitionDuration, int layer,
                         float normalizedTime)
{
    (void)transitionDuration;
    // The switch is immediate: the old state is exited at once, whatever the duration.
    Play(stateName, layer, normalizedTime);
}

void Animator::Dispatch(const AnimationEvent& event)
{
    bool handled = false;
    GameObject& object = gameObject();
    // The count is read again on each round because a handler may change the object's components.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
    {
        auto* handler = dynamic_cast<IAnimationEventHandler*>(&object.ComponentAt(i));
        if (handler == nullptr)
        {
            continue;
        }
        try
        {
            // The call stands left of the ||, so a component still receives the event after
            // another one has handled it.
            handled = handler->OnAnimationEvent(event) || handled;
        }
        catch (const std::exception& e)
        {
            // A handler that throws did receive the event, so the missing-receiver error is not
            // logged on top of the exception. The remaining components still get their turn.
            handled = true;
            Debug::LogException(e);
        }
    }
    if (!handled)
    {
        Debug::LogError("AnimationEvent '" + event.functionName + "' on animator '" + object.Name() +
                        "' has no receiver");
    }
}

// Fires the events in the span from (exclusive) to to (inclusive); inclusive adds the start point.
// A step that ends at 1.0 on a looping clip fires both an event at time 1 and one at time 0 of the
// next pass, and the step that starts at 1.0 repeats neither.
void Animator::FireEvents(int layer, float from, float to, bool inclusive)
{
    const Layer& current = _layers[static_cast<std::size_t>(layer)];
    const AnimatorState& state = StateOf(layer, current.state);
    // A backward step fires nothing, and a step of length zero fires only with inclusive, for
    // events exactly at its position.
    if (!state.clip || state.clip->events.empty() || !(to > from || (inclusive && to >= from)))
    {
        return;
    }
    // Keep the clip alive while its events run (a handler may replace the controller).
    const std::shared_ptr<AnimationClip> clip = state.clip;
    const std::uint64_t changes = _stateChanges;
    // Holding the old controller also makes the comparison below reliable: while it lives, no new
    // controller can have its address.
    const std::shared_ptr<const AnimatorController> controller = _controller;
    const double first = std::floor(static_cast<double>(from));
    double last = clip->loop ? std::floor(static_cast<double>(to)) : 0.0;
    if (!clip->loop && from > 1.0f)
    {
        return;
    }
    // A huge step does not replay thousands of loops: only the last hundred.
    double begin = clip->loop ? first : 0.0;
    if (last - begin > 100.0)
    {
        begin = last - 100.0;
    }
    // Walks the passes that the step touches: a looping clip with an event at 0.5, stepped from
    // 1.4 to 2.6, covers passes 1 and 2 and fires at 1.5 and 2.5. A clip that does not loop has
    // only pass 0.
    for (double pass = begin; pass <= last; pass += 1.0)
    {
        for (const AnimationEvent& event : clip->events)
        {
            const double at = pass + static_cast<double>(event.time);
            const bool after = inclusive ? at >= from : at > from;
            if (after && at <= static_cast<double>(to))
            {
                Dispatch(event);
                if (_stateChanges != changes || _controller != controller)
                {
                    return; // a handler switched the state: the rest of this pass belongs to the old one
                }
            }
        }
    }
}

// All conditions must hold, so a transition without conditions passes and depends on its exit time
// alone. An unknown parameter fails the test, even for IfNot.
bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const
{
    for (const AnimatorCondition& condition : transition.conditions)
    {
        const Parameter* parameter = FindParameter(StringToHash(condition.parameter));
        if (parameter == nullptr)
        {
            return false;
        }
        // The parameter's type fills only one of the two. If and IfNot read flag, which stays
        // false for a Float or Int; the numeric modes read value, which stays 0 for a Bool or
        // Trigger.
        float value = 0.0f;
        bool flag = false;
        switch (parameter->type)
        {
        case AnimatorControllerParameterType::Float:
            value = parameter->floatValue;
            break;
        case AnimatorControllerParameterType::Int:
            value = static_cast<float>(parameter->intValue);
            break;
        case AnimatorControllerParameterType::Bool:
        case AnimatorControllerParameterType::Trigger:
            flag = parameter->boolValue;
            break;
        }
        bool holds = false;
        switch (condition.mode)
        {
        case AnimatorCondition::Mode::If:
            holds = flag;
            break;
        case AnimatorCondition::Mode::IfNot:
            holds = !flag;
            break;
        case AnimatorCondition::Mode::Greater:
            holds = value > condition.threshold;
            break;
        case AnimatorCondition::Mode::Less:
            holds = value < condition.threshold;
            break;
        case AnimatorCondition::Mode::Equals:
            holds = value == condition.threshold;
            break;
        case AnimatorCondition::Mode::NotEqual:
            holds = value != condition.threshold;
            break;
        }
        if (!holds)
        {
            return false;
        }
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorStateTransition& transition)
{
    for (const AnimatorCondition& condition : transition.conditions)
    {
        // The type filter leaves a Bool used as a condition as it is; only triggers are used up.
        if (Parameter* parameter =
                FindParameter(StringToHash(condition.parameter), AnimatorControllerParameterType::Trigger))
        {
            parameter->boolValue = false;
        }
    }
}

void Animator::Update(float deltaTime)
{
    if (!_controller || !_initialized)
    {
        return;
    }
    // Keeps the states and transitions referenced below alive when an event handler replaces the
    // controller during this step.
    const std::shared_ptr<const AnimatorController> controller = _controller;
    struct DeltaScope
    {
        float& slot;
        float saved;
        // Restores the previous step on each way out, exceptions included, so an Update called
        // from within a callback gives the outer one its value back.
        ~DeltaScope() { slot = saved; }
    } scope{_updateDeltaTime, _updateDeltaTime};
    _updateDeltaTime = deltaTime;
    for (int layer = 0; layer < static_cast<int>(_layers.size()); ++layer)
    {
        // A handler in an earlier layer may have set another controller, whose layers must not be
        // advanced by the rest of this step.
        if (_controller != controller || layer >= static_cast<int>(_layers.size()))
        {
            return;
        }
        Layer& current = _layers[static_cast<std::size_t>(layer)];
        if (current.state < 0)
        {
            continue;
        }
        const AnimatorState& state = StateOf(layer, current.state);
        const float from = current.time;
        // Converts the step into passes of the state: 0.5 s at speeds 2 and 1 with a length of 4
        // adds 0.25.
        const float to = from + deltaTime * _speed * state.speed / state.Length();
        const bool inclusive = current.fresh;
        // Stored before the events fire, so that a state entered by a handler keeps its own start
        // time and fresh mark.
        current.time = to;
        current.fresh = false;
        const std::uint64_t changes = _stateChanges;
        FireEvents(layer, from, to, inclusive);
        // The counter is shared by all layers, so switching another layer also ends this layer's
        // turn; its behaviours and transitions are looked at again in the next Update.
        if (_stateChanges != changes || _controller != controller)
        {
            continue;
        }
        const AnimatorStateInfo info = Info(layer);
        for (auto& behaviour :
             _behaviours[static_cast<std::size_t>(layer)][static_cast<std::size_t>(current.state)])
        {
            behaviour->OnStateUpdate(*this, info, layer);
            if (_stateChanges != changes)
            {
                // The list being walked belongs to the state that was current before the call, so
                // its remaining behaviours are not updated.
                break;
            }
        }
        if (_stateChanges != changes)
        {
            continue;
        }
        const AnimatorControllerLayer& layerData = controller->Layers()[static_cast<std::size_t>(layer)];
        const AnimatorStateTransition* taken = nullptr;
        for (const auto& transition : layerData.anyStateTransitions)
        {
            // Any-state transitions go before the state's own. One that leads to the current state
            // is skipped, since a Bool that stays true would otherwise re-enter the state on each
            // step.
            if (StringToHash(transition.destination) != state.nameHash && ConditionsHold(transition))
            {
                taken = &transition;
                break;
            }
        }
        if (taken == nullptr)
        {
            for (const auto& transition : state.transitions)
            {
                // The exit time is compared with the unwrapped time, so 0.75 on a looping state is
                // also met at 1.2, not just near the end of a pass. The first transition that
                // qualifies wins.
                if ((!transition.hasExitTime || current.time >= transition.exitTime) &&
                    ConditionsHold(transition))
                {
                    taken = &transition;
                    break;
                }
            }
        }
        if (taken != nullptr)
        {
            const int destination = controller->FindState(layer, StringToHash(taken->destination));
            // When the layer lacks the destination, the state runs on and the triggers stay set.
            if (destination >= 0)
            {
                // Consumed before the exit and enter calls, so a trigger that a behaviour sets in
                // them survives for a later transition.
                ConsumeTriggers(*taken);
                Exit(layer);
                // A layer takes at most one transition per step, and the new state starts at its
                // offset without the time left over from the old one.
                Enter(layer, destination, taken->offset);
            }
        }
    }
}

void Animator::Update()
{
    // In Manual mode time moves only when a caller passes its own step to the other overload.
    if (_updateMode == UpdateMode::Manual)
    {
        return;
    }
    Update(_updateMode == UpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

// ---- parameters
// --------------------------------------------------------------------------------------------

const Animator::Parameter* Animator::FindParameter(int hash) const
{
    for (const Parameter& p : _parameters)
    {
        if (p.hash == hash)
        {
            return &p;
        }
    }
    return nullptr;
}

Animator::Parameter* Animator::FindParameter(int hash, AnimatorControllerParameterType type)
{
    for (Parameter& p : _parameters)
    {
        // A parameter of another type counts as not found, which keeps the setters from writing a
        // field that the parameter's type does not use.
        if (p.hash == hash && p.type == type)
        {
            return &p;
        }
    }
    return nullptr;
}

bool Animator::HasParameter(int hash, AnimatorControllerParameterType type) const
{
    const Parameter* p = FindParameter(hash);
    return p != nullptr && p->type == type;
}

namespace
{
void Missing(const char* what, int hash)
{
    // Also reached when the hash exists but with a different type than the setter needs.
    Debug::LogWarning(std::string("Animator.") + what + ": no parameter with hash " + std::to_string(hash));
}
} // namespace

float Animator::GetFloat(int hash) const
{
    const Parameter* p = FindParameter(hash);
    // The getters answer an unknown or differently typed parameter with zero or false and no
    // warning, unlike the setters.
    return p != nullptr && p->type == AnimatorControllerParameterType::Float ? p->floatValue : 0.0f;
}

void Animator::SetFloat(int hash, float value)
{
    if (Parameter* p = FindParameter(hash, AnimatorControllerParameterType::Float))
    {
        p->floatValue = value;
        // Counts each successful write, even one that stores the value already there.
        ++_parameterWrites;
        return;
    }
    Missing("SetFloat", hash);
}

int Animator::GetInteger(int hash) const
{
    const Parameter* p = FindParameter(hash);
    return p != nullptr && p->type == AnimatorControllerParameterType::Int ? p->intValue : 0;
}

void Animator::SetInteger(int hash, int value)
{
    if (Parameter* p = FindParameter(hash, AnimatorControllerParameterType::Int))
    {
        p->intValue = value;
        ++_parameterWrites;
        return;
    }
    Missing("SetInteger", hash);
}

bool Animator::GetBool(int hash) const
{
    const Parameter* p = FindParameter(hash);
    // For a trigger this tells whether it is still waiting to be consumed, and reading it does not
    // consume it. SetBool, in contrast, accepts no trigger.
    return p != nullptr &&
           (p->type == AnimatorControllerParameterType::Bool ||
            p->type == AnimatorControllerParameterType::Trigger) &&
           p->boolValue;
}

void Animator::SetBool(int hash, bool value)
{
    if (Parameter* p = FindParameter(hash, AnimatorControllerParameterType::Bool))
    {
        p->boolValue = value;
        ++_parameterWrites;
        return;
    }
    Missing("SetBool", hash);
}

void Animator::SetTrigger(int hash)
{
    if (Parameter* p = FindParameter(hash, AnimatorControllerParameterType::Trigger))
    {
        // Stays set over any number of steps until a transition that tests it is taken,
        // ResetTrigger clears it or Initialize restores the defaults.
        p->boolValue = true;
        ++_parameterWrites;
        return;
    }
    Missing("SetTrigger", hash);
}

void Animator::ResetTrigger(int hash)
{
    if (Parameter* p = FindParameter(hash, AnimatorControllerParameterType::Trigger))
    {
        p->boolValue = false;
        ++_parameterWrites;
        return;
    }
    Missing("ResetTrigger", hash);
}

} // namespace Vantrel::Platform
