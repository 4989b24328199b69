#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/engine/AssetResolution.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{

struct AnimationEvent;

// Plays the states of an animator controller, one per layer, advancing their normalised time each frame
// (in Update, with the scaled or unscaled frame time) by deltaTime x speed / clip length.
// - Play switches a layer to a state by name at a normalised time; without a time the state starts at 0
//   unless it is already playing.
// - As the playback passes an event's time (in every loop of a looping clip; once, up to the end, for a clip
//   that does not loop), the event goes to the components of the animator's object that implement
//   IAnimationEventHandler; an event that nobody handles is logged as an error. Events at a state's start
//   fire in the first update after it was entered.
// - After advancing, the state's behaviours get their update and the first transition whose conditions hold
//   (any-state transitions first, then the state's own) switches the layer at once; triggers a transition
//   uses are reset.
// - Enabling the animator (re)starts every layer in its default state with the parameters at their defaults,
//   unless keepAnimatorStateOnDisable is set and it already ran.
class Animator : public Cloneable<Animator>
{
public:
    enum class UpdateMode
    {
        Normal = 0,
        UnscaledTime = 2,
        // No frame update: only Update(deltaTime) advances the animator (a driven clock).
        Manual = 3,
    };
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    Animator(const Animator& other);
    ~Animator() override;

    // A stable 32-bit hash of a state or parameter name.
    static int StringToHash(std::string_view name);

    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
    // Starts the new controller's default states at once when the animator is active.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // The loaded controller at the address (none for an empty one); throws when it is not loaded.
    void SetControllerAddress(const AnimatorControllerAddress& address)
    {
        SetController(AssetResolution::Require<AnimatorController>(address));
    }
    VANTREL_ASSET_FIELD(Animator, "controller", SetControllerAddress);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    VANTREL_SETTER_FIELD(Animator, "speed", SetSpeed);
    Platform::Animator::UpdateMode GetUpdateMode() const { return _updateMode; }
    void SetUpdateMode(UpdateMode mode) { _updateMode = mode; }
    VANTREL_SETTER_FIELD(Animator, "updateMode", SetUpdateMode);
    bool KeepAnimatorStateOnDisable() const { return _keepStateOnDisable; }
    void SetKeepAnimatorStateOnDisable(bool value) { _keepStateOnDisable = value; }
    VANTREL_SETTER_FIELD(Animator, "keepAnimatorStateOnDisable", SetKeepAnimatorStateOnDisable);

    int LayerCount() const;
    // -1 for an unknown layer.
    int GetLayerIndex(std::string_view layerName) const;

    // `layer` -1: the first layer with the state. An unknown state is logged as a warning and ignored.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);
    // Switches at once (there is no blending here).
    void CrossFade(std::string_view stateName, float transitionDuration, int layer = -1,
                   float normalizedTime = kKeepTime);
    bool HasState(int layer, int stateNameHash) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    // Parameters by name or hash; an unknown parameter (or one of another type) reads 0 / false and is not
    // set (a warning is logged).
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    bool HasParameter(int hash, AnimatorControllerParameterType type) const;
    // How many parameter writes (set, reset) found their parameter since the animator was made; for
    // checking who writes the animator and when.
    std::uint64_t ParameterWrites() const { return _parameterWrites; }

    // Advances every layer by `deltaTime` seconds now (the frame's Update does it with the frame time).
    void Update(float deltaTime);
    // The time the update in progress advances by (0 outside an update): what a state behaviour's
    // OnStateUpdate reads as its frame time, whichever clock drives the animator.
    float UpdateDeltaTime() const { return _updateDeltaTime; }
    // Every layer back to its default state, the parameters to their defaults.
    void Rebind();

    // The first behaviour of type T among the states' behaviours, or null.
    template <class T> T* GetBehaviour() const
    {
        for (const auto& layer : _behaviours)
        {
            for (const auto& state : layer)
            {
                for (const auto& behaviour : state)
                {
                    if (auto* found = dynamic_cast<T*>(behaviour.get()))
                    {
                        return found;
                    }
                }
            }
        }
        return nullptr;
    }

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Parameter
    {
        int hash;
        AnimatorControllerParameterType type;
        float floatValue;
        int intValue;
        bool boolValue;
    };
    struct Layer
    {
        int state = -1;
        float time = 0.0f;
        // The state was just entered: events at its start time are still due.
        bool fresh = true;
    };

    void Initialize();
    void CreateBehaviours();
    void Enter(int layer, int state, float normalizedTime);
    // Switches the objects the entered state's clip names on or off.
    void SetClipObjects(int layer, int state);
    void Exit(int layer);
    AnimatorStateInfo Info(int layer) const;
    void FireEvents(int layer, float from, float to, bool inclusive);
    void Dispatch(const AnimationEvent& event);
    bool ConditionsHold(const AnimatorStateTransition& transition) const;
    void ConsumeTriggers(const AnimatorStateTransition& transition);
    Parameter* FindParameter(int hash, AnimatorControllerParameterType type);
    const Parameter* FindParameter(int hash) const;
    const AnimatorState& StateOf(int layer, int state) const;

    std::shared_ptr<const AnimatorController> _controller;
    float _speed = 1.0f;
    UpdateMode _updateMode = UpdateMode::Normal;
    bool _keepStateOnDisable = false;
    bool _initialized = false;
    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers;
    // Per layer, per state, the state's behaviours.
    std::vector<std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>>> _behaviours;
    std::uint64_t _stateChanges = 0;
    std::uint64_t _parameterWrites = 0;
    float _updateDeltaTime = 0.0f;
};

} // namespace Vantrel::Platform
