#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorControllerLayer.h"
#include "platform/anim/AnimatorControllerParameter.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{

// The description an animator plays: parameters, clips and layers of states. Shared between the animators
// that use it (std::shared_ptr<const AnimatorController>); build it in code or from its JSON form, then set
// the clip lengths from the game's data.
class AnimatorController
{
public:
    // Resolves a behaviour name of the JSON form to a factory; an empty result is an error.
    using BehaviourResolver = std::function<AnimatorState::BehaviourFactory(const std::string& name)>;
    // Resolves a behaviour of the JSON form with its settings (an empty object when it has none) to a
    // factory; an empty result is an error, and so is an exception, whose text names the faulty setting.
    using BehaviourSettingsResolver = std::function<AnimatorState::BehaviourFactory(
        const std::string& name, const nlohmann::json& settings)>;

    explicit AnimatorController(std::string name = "Controller");

    const std::string& Name() const { return _name; }

    AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
    const std::vector<AnimatorControllerParameter>& Parameters() const { return _parameters; }
    const AnimatorControllerParameter* FindParameter(int nameHash) const;

    // A clip under its name (replacing one of the same name); states refer to clips by pointer.
    std::shared_ptr<AnimationClip> AddClip(std::string name, float length, bool loop = false);
    std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;
    const std::vector<std::shared_ptr<AnimationClip>>& Clips() const { return _clips; }
    // Sets the length of the named clip; false when there is no such clip or the length is not above 0.
    bool SetClipLength(std::string_view clipName, float seconds);

    AnimatorControllerLayer& AddLayer(std::string name);
    // A state of the layer; its name hash is filled in.
    AnimatorState& AddState(int layer, std::string name, std::shared_ptr<AnimationClip> clip = nullptr);
    std::vector<AnimatorControllerLayer>& Layers() { return _layers; }
    const std::vector<AnimatorControllerLayer>& Layers() const { return _layers; }
    // The index of the state in the layer, or -1.
    int FindState(int layer, int nameHash) const;

    // The controller from its JSON form:
    //   {"name": "...",
    //    "parameters": [{"name": "Speed", "type": "Float"|"Int"|"Bool"|"Trigger", "default": 0}],
    //    "clips": [{"name": "open", "length": 0.5, "loop": false,
    //               "events": [{"time": 0.5, "function": "OnOpened", "string": "", "float": 0, "int": 0}],
    //               "activeObjects": {"Path/Below/Animator": true}}],
    //    "layers": [{"name": "Base Layer", "defaultState": "Idle",
    //                "states": [{"name": "Idle", "clip": "idle", "speed": 1, "behaviours": ["..."],
    //                            "transitions": [{"to": "Run", "hasExitTime": false, "exitTime": 1, "offset":
    //                            0,
    //                                             "conditions": [{"parameter": "Speed", "mode": "Greater",
    //                                                             "threshold": 0.1}]}]}],
    //                "anyStateTransitions": [...]}]}
    // A behaviour is a name, or {"type": "<name>", "settings": {...}} for one that takes settings.
    // Null, with `error` set, for text that does not describe a valid controller (unknown clips, states,
    // parameters, modes or behaviours, negative lengths, missing names).
    static std::shared_ptr<AnimatorController> FromJson(std::string_view json, std::string& error,
                                                        const BehaviourResolver& resolveBehaviour = nullptr);
    // The same, for behaviours that take settings from the description. A behaviour given by its name
    // alone gets an empty settings object.
    static std::shared_ptr<AnimatorController> FromJson(std::string_view json, std::string& error,
                                                        const BehaviourSettingsResolver& resolveBehaviour);

private:
    std::string _name;
    std::vector<AnimatorControllerParameter> _parameters;
    std::vector<std::shared_ptr<AnimationClip>> _clips;
    std::vector<AnimatorControllerLayer> _layers;
};

} // namespace Vantrel::Platform
