/*
 * Builds an animator controller, either step by step through the Add calls or in one go from a
 * JSON text. Parameters and states are found by the hash that Animator::StringToHash gives for
 * their name, clips by the name itself. The JSON reader works in the order parameters, clips,
 * layers, because states refer to clips and conditions to parameters. Its small helpers throw on
 * the first bad value, and the settings-aware FromJson turns that into an error text and a null
 * result, so a half-built controller does not reach the caller.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/anim/Animator.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace Vantrel::Platform
{

AnimatorController::AnimatorController(std::string name) : _name(std::move(name)) {}

// The returned reference is to the stored parameter, so defaults set through it land in the
// controller. FromJson fills them in before it adds the next parameter.
AnimatorControllerParameter& AnimatorController::AddParameter(std::string name,
                                                              AnimatorControllerParameterType type)
{
    AnimatorControllerParameter parameter;
    // The hash is taken before the name is moved away on the next line; afterwards the argument no
    // longer holds the text.
    parameter.nameHash = Animator::StringToHash(name);
    parameter.name = std::move(name);
    parameter.type = type;
    _parameters.push_back(std::move(parameter));
    return _parameters.back();
}

// A linear search that gives the first match or null. AddParameter does not look for duplicates,
// so of two parameters with the same name the earlier one is found.
const AnimatorControllerParameter* AnimatorController::FindParameter(int nameHash) const
{
    auto it = std::find_if(_parameters.begin(), _parameters.end(),
                           [nameHash](const auto& p) { return p.nameHash == nameHash; });
    return it == _parameters.end() ? nullptr : &*it;
}

// A clip name is unique in the controller: adding it again replaces the stored clip instead of
// appending. Whoever already holds the old clip, such as a state added earlier, keeps the old one.
// The length is stored as given; the check that it is above 0 is made in FromJson and
// SetClipLength.
std::shared_ptr<AnimationClip> AnimatorController::AddClip(std::string name, float length, bool loop)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    // Compares with clip->name because the argument was moved into the clip above.
    auto it =
        std::find_if(_clips.begin(), _clips.end(), [&](const auto& c) { return c->name == clip->name; });
    if (it != _clips.end())
    {
        *it = clip;
    }
    else
    {
        _clips.push_back(clip);
    }
    return clip;
}

std::shared_ptr<AnimationClip> AnimatorController::FindClip(std::string_view name) const
{
    auto it = std::find_if(_clips.begin(), _clips.end(), [name](const auto& c) { return c->name == name; });
    return it == _clips.end() ? nullptr : *it;
}

// Changes the shared clip in place, so every state that uses this clip sees the new length.
// Returns false and changes nothing for an unknown clip or a bad length.
bool AnimatorController::SetClipLength(std::string_view clipName, float seconds)
{
    std::shared_ptr<AnimationClip> clip = FindClip(clipName);
    // Written as a negated comparison so that NaN is refused along with 0 and negative lengths;
    // `seconds <= 0` would let NaN through. The length must stay above 0 because playback divides
    // by it.
    if (!clip || !(seconds > 0.0f))
    {
        return false;
    }
    clip->length = seconds;
    return true;
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string name)
{
    _layers.push_back({std::move(name), {}, {}, {}});
    return _layers.back();
}

// The state is appended, so the indices of earlier states stay as they were. Neither the name nor
// the clip is checked here: a null clip is accepted, and FromJson looks for duplicate names
// itself.
AnimatorState& AnimatorController::AddState(int layer, std::string name, std::shared_ptr<AnimationClip> clip)
{
    // at() throws std::out_of_range for an unknown layer. A negative index becomes a huge unsigned
    // one in the cast and so throws too.
    AnimatorControllerLayer& target = _layers.at(static_cast<std::size_t>(layer));
    AnimatorState state;
    state.nameHash = Animator::StringToHash(name);
    state.name = std::move(name);
    state.clip = std::move(clip);
    target.states.push_back(std::move(state));
    return target.states.back();
}

// Gives the state's position within its layer, or -1 when the layer or the state is unknown.
// Unlike AddState it does not throw for a bad layer, so callers can test for `< 0` alone.
int AnimatorController::FindState(int layer, int nameHash) const
{
    if (layer < 0 || layer >= static_cast<int>(_layers.size()))
    {
        return -1;
    }
    const auto& states = _layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
    {
        if (states[i].nameHash == nameHash)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

namespace
{
using Json = nlohmann::json;

// Marks a document that was refused. FromJson catches it and hands its text to the caller, so the
// message should say where in the document the problem lies.
struct Invalid : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// `where` becomes the front of the message: a controller without a name yields `controller: "name"
// must be a non-empty text`.
std::string RequireString(const Json& object, const char* key, const std::string& where)
{
    // contains() has to come first, because operator[] on a const JSON object must not be used
    // with a missing key. The other helpers keep the same order.
    if (!object.contains(key) || !object[key].is_string() || object[key].get<std::string>().empty())
    {
        throw Invalid(where + ": \"" + key + "\" must be a non-empty text");
    }
    return object[key].get<std::string>();
}

// The fallback stands in for a missing key only. A key that is present with another type, null
// included, is an error and not a silent default; OptionalBool and OptionalList follow the same
// rule.
float OptionalFloat(const Json& object, const char* key, float fallback, const std::string& where)
{
    if (!object.contains(key))
    {
        return fallback;
    }
    if (!object[key].is_number())
    {
        throw Invalid(where + ": \"" + key + "\" must be a number");
    }
    return object[key].get<float>();
}

bool OptionalBool(const Json& object, const char* key, bool fallback, const std::string& where)
{
    if (!object.contains(key))
    {
        return fallback;
    }
    if (!object[key].is_boolean())
    {
        throw Invalid(where + ": \"" + key + "\" must be true or false");
    }
    return object[key].get<bool>();
}

// Returns a reference, not a copy, so `object` must outlive its use; the callers pass parts of the
// parsed document, which lives until FromJson ends.
const Json& OptionalList(const Json& object, const char* key, const std::string& where)
{
    // Static so that the reference returned for a missing key stays valid after the call.
    static const Json empty = Json::array();
    if (!object.contains(key))
    {
        return empty;
    }
    if (!object[key].is_array())
    {
        throw Invalid(where + ": \"" + key + "\" must be a list");
    }
    return object[key];
}

// The match is exact, including case: "Float" is accepted, "float" is refused.
AnimatorControllerParameterType ParseType(const std::string& text, const std::string& where)
{
    if (text == "Float")
        return AnimatorControllerParameterType::Float;
    if (text == "Int")
        return AnimatorControllerParameterType::Int;
    if (text == "Bool")
        return AnimatorControllerParameterType::Bool;
    if (text == "Trigger")
        return AnimatorControllerParameterType::Trigger;
    throw Invalid(where + ": unknown parameter type '" + text + "'");
}

AnimatorCondition::Mode ParseMode(const std::string& text, const std::string& where)
{
    static const std::pair<const char*, AnimatorCondition::Mode> modes[] = {
        {"If", AnimatorCondition::Mode::If},           {"IfNot", AnimatorCondition::Mode::IfNot},
        {"Greater", AnimatorCondition::Mode::Greater}, {"Less", AnimatorCondition::Mode::Less},
        {"Equals", AnimatorCondition::Mode::Equals},   {"NotEqual", AnimatorCondition::Mode::NotEqual},
    };
    for (const auto& [name, mode] : modes)
    {
        if (text == name)
        {
            return mode;
        }
    }
    throw Invalid(where + ": unknown condition mode '" + text + "'");
}

// The controller's parameters must be complete before this runs, as each condition is checked
// against them. Destinations are only read here; FromJson checks them once the layer's transitions
// are parsed. For example, {"to": "Run"} gives a transition to Run with no conditions, no exit
// time in use, exitTime 1 and offset 0.
std::vector<AnimatorStateTransition> ParseTransitions(const Json& list, const AnimatorController& controller,
                                                      const std::string& where)
{
    std::vector<AnimatorStateTransition> transitions;
    for (const Json& entry : list)
    {
        if (!entry.is_object())
        {
            throw Invalid(where + ": a transition must be an object");
        }
        AnimatorStateTransition transition;
        transition.destination = RequireString(entry, "to", where);
        transition.hasExitTime = OptionalBool(entry, "hasExitTime", false, where);
        transition.exitTime = OptionalFloat(entry, "exitTime", 1.0f, where);
        transition.offset = OptionalFloat(entry, "offset", 0.0f, where);
        for (const Json& c : OptionalList(entry, "conditions", where))
        {
            if (!c.is_object())
            {
                throw Invalid(where + ": a condition must be an object");
            }
            AnimatorCondition condition;
            condition.parameter = RequireString(c, "parameter", where);
            condition.mode = ParseMode(RequireString(c, "mode", where), where);
            condition.threshold = OptionalFloat(c, "threshold", 0.0f, where);
            if (controller.FindParameter(Animator::StringToHash(condition.parameter)) == nullptr)
            {
                throw Invalid(where + ": unknown parameter '" + condition.parameter + "'");
            }
            transition.conditions.push_back(std::move(condition));
        }
        transitions.push_back(std::move(transition));
    }
    return transitions;
}
} // namespace

// Adapts a resolver that knows only names to the overload that also passes settings, so the
// document is read by one piece of code.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view json, std::string& error,
                                                                 const BehaviourResolver& resolveBehaviour)
{
    BehaviourSettingsResolver bySettings = nullptr;
    // Without a resolver the adapter stays empty as well. The other overload tests for that and
    // reports a behaviour as unknown, whereas a wrapper around an empty function would throw when
    // called.
    if (resolveBehaviour)
    {
        // Capturing by reference is enough because the adapter is used only while this call runs.
        bySettings = [&resolveBehaviour](const std::string& name,
                                         const Json& settings) -> AnimatorState::BehaviourFactory
        {
            // Missing settings arrive as an empty object, so both leaving them out and writing {}
            // pass. Anything inside is refused, and the text thrown here gets the state and
            // behaviour names put in front by the other overload.
            if (!settings.empty())
            {
                throw Invalid("it takes no settings");
            }
            return resolveBehaviour(name);
        };
    }
    return FromJson(json, error, bySettings);
}

std::shared_ptr<AnimatorController>
AnimatorController::FromJson(std::string_view json, std::string& error,
                             const BehaviourSettingsResolver& resolveBehaviour)
{
    // With exceptions turned off, a syntax error yields a discarded value, which the next line
    // tests for. `error` is written on failure only; on success it keeps what the caller had in
    // it.
    const Json doc = Json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
    {
        error = "not a JSON object";
        return nullptr;
    }
    try
    {
        auto controller = std::make_shared<AnimatorController>(RequireString(doc, "name", "controller"));
        for (const Json& p : OptionalList(doc, "parameters", "controller"))
        {
            if (!p.is_object())
            {
                throw Invalid("controller: a parameter must be an object");
            }
            const std::string name = RequireString(p, "name", "parameter");
            auto& parameter = controller->AddParameter(name, ParseType(RequireString(p, "type", name), name));
            if (p.contains("default"))
            {
                // A number fills all three defaults whatever the declared type: 2.7 gives float
                // 2.7, int 2 and bool true, while 0 gives false. A true or false sets the bool
                // default alone.
                const Json& d = p["default"];
                if (d.is_boolean())
                {
                    parameter.defaultBool = d.get<bool>();
                }
                else if (d.is_number())
                {
                    parameter.defaultFloat = d.get<float>();
                    // Whole numbers are read as int directly, since a detour through float would
                    // round large ones: 16777217 would become 16777216.
                    parameter.defaultInt =
                        d.is_number_integer() ? d.get<int>() : static_cast<int>(d.get<float>());
                    parameter.defaultBool = d.get<float>() != 0.0f;
                }
                else
                {
                    throw Invalid(name + ": \"default\" must be a number or true/false");
                }
            }
        }
        for (const Json& c : OptionalList(doc, "clips", "controller"))
        {
            if (!c.is_object())
            {
                throw Invalid("controller: a clip must be an object");
            }
            const std::string name = RequireString(c, "name", "clip");
            const float length = OptionalFloat(c, "length", 1.0f, name);
            if (!(length > 0.0f))
            {
                throw Invalid("clip '" + name + "': the length must be above 0");
            }
            // A clip name listed twice leaves the later clip in place. States are read after all
            // clips, so they get that one.
            auto clip = controller->AddClip(name, length, OptionalBool(c, "loop", false, name));
            for (const Json& e : OptionalList(c, "events", name))
            {
                if (!e.is_object())
                {
                    throw Invalid("clip '" + name + "': an event must be an object");
                }
                AnimationEvent event;
                event.time = OptionalFloat(e, "time", 0.0f, name);
                event.functionName = RequireString(e, "function", name);
                // A "string" of another type is skipped without an error, unlike the other members
                // of an event.
                if (e.contains("string") && e["string"].is_string())
                {
                    event.stringParameter = e["string"].get<std::string>();
                }
                event.floatParameter = OptionalFloat(e, "float", 0.0f, name);
                event.intParameter = static_cast<int>(OptionalFloat(e, "int", 0.0f, name));
                clip->events.push_back(std::move(event));
            }
            if (const auto objects = c.find("activeObjects"); objects != c.end())
            {
                if (!objects->is_object())
                {
                    throw Invalid("clip '" + name +
                                  "': \"activeObjects\" must map object paths to true or false");
                }
                // The JSON object keeps its keys sorted, so the paths are stored in key order and
                // not in the order of the text.
                for (const auto& [path, active] : objects->items())
                {
                    if (!active.is_boolean() || path.empty())
                    {
                        throw Invalid("clip '" + name +
                                      "': \"activeObjects\" must map object paths to true or false");
                    }
                    clip->activeObjects.emplace_back(path, active.get<bool>());
                }
            }
            // Puts the events in time order once all are read. The stable sort keeps events with
            // equal times in the order they are listed: A at 0.5, B at 0.2, C at 0.5 become B, A,
            // C.
            std::stable_sort(clip->events.begin(), clip->events.end(),
                             [](const AnimationEvent& a, const AnimationEvent& b)
                             { return a.time < b.time; });
        }
        const Json& layers = OptionalList(doc, "layers", "controller");
        for (const Json& l : layers)
        {
            if (!l.is_object())
            {
                throw Invalid("controller: a layer must be an object");
            }
            const std::string layerName = RequireString(l, "name", "layer");
            controller->AddLayer(layerName);
            // The layer just added is the last one, so its index is the count less one; the first
            // layer gets 0.
            const int layerIndex = static_cast<int>(controller->Layers().size()) - 1;
            for (const Json& s : OptionalList(l, "states", layerName))
            {
                if (!s.is_object())
                {
                    throw Invalid(layerName + ": a state must be an object");
                }
                const std::string stateName = RequireString(s, "name", layerName);
                std::shared_ptr<AnimationClip> clip;
                if (s.contains("clip"))
                {
                    const std::string clipName = RequireString(s, "clip", stateName);
                    clip = controller->FindClip(clipName);
                    if (!clip)
                    {
                        throw Invalid("state '" + stateName + "': unknown clip '" + clipName + "'");
                    }
                }
                // Must run before AddState, or the state would find itself. The test is per layer,
                // so two layers may each have a state of the same name. It compares hashes, so two
                // different names with an equal hash in one layer are refused too.
                if (controller->FindState(layerIndex, Animator::StringToHash(stateName)) >= 0)
                {
                    throw Invalid(layerName + ": state '" + stateName + "' is listed twice");
                }
                // The reference is used until the end of this pass over the entry; no other state
                // is added to the layer in that time.
                AnimatorState& state = controller->AddState(layerIndex, stateName, clip);
                state.speed = OptionalFloat(s, "speed", 1.0f, stateName);
                // A behaviour is written either as a plain name or as an object with "type" and,
                // if wanted, "settings".
                for (const Json& b : OptionalList(s, "behaviours", stateName))
                {
                    static const Json kNoSettings = Json::object();
                    std::string behaviourName;
                    // Points at the shared empty object or into the parsed document. The document
                    // is gone once FromJson returns while the factories stay in the state, so a
                    // factory must keep its own copy of the settings it needs.
                    const Json* settings = &kNoSettings;
                    if (b.is_string())
                    {
                        behaviourName = b.get<std::string>();
                    }
                    else if (b.is_object())
                    {
                        behaviourName = RequireString(b, "type", "state '" + stateName + "' behaviour");
                        // Refuses other members so that a misspelt "settings" is reported instead
                        // of the behaviour quietly running without them.
                        for (const auto& [key, value] : b.items())
                        {
                            if (key != "type" && key != "settings")
                            {
                                throw Invalid("state '" + stateName + "': behaviour '" + behaviourName +
                                              "' has an unknown member \"" + key + "\"");
                            }
                        }
                        if (const auto it = b.find("settings"); it != b.end())
                        {
                            if (!it->is_object())
                            {
                                throw Invalid("state '" + stateName + "': the settings of behaviour '" +
                                              behaviourName + "' must be an object");
                            }
                            settings = &*it;
                        }
                    }
                    else
                    {
                        throw Invalid("state '" + stateName + "': a behaviour must be a name or an object");
                    }
                    AnimatorState::BehaviourFactory factory;
                    // Any standard exception from the resolver is rethrown as Invalid with the
                    // state and behaviour named. The outer handlers catch only Invalid and the
                    // JSON library's exceptions, so others would otherwise escape to the caller.
                    try
                    {
                        factory = resolveBehaviour ? resolveBehaviour(behaviourName, *settings) : nullptr;
                    }
                    catch (const std::exception& e)
                    {
                        throw Invalid("state '" + stateName + "': behaviour '" + behaviourName +
                                      "': " + e.what());
                    }
                    // An empty factory is how a resolver says it does not know the name; having no
                    // resolver leads here too.
                    if (!factory)
                    {
                        throw Invalid("state '" + stateName + "': unknown behaviour '" + behaviourName + "'");
                    }
                    state.behaviours.push_back(std::move(factory));
                }
            }
            // Transitions after all states exist, so they may point forwards.
            auto& layer = controller->Layers().back();
            // The first pass added exactly one state per entry or threw, so counting the entries
            // again gives the matching state.
            std::size_t index = 0;
            for (const Json& s : OptionalList(l, "states", layerName))
            {
                layer.states[index].transitions =
                    ParseTransitions(OptionalList(s, "transitions", layer.states[index].name), *controller,
                                     layer.states[index].name);
                ++index;
            }
            layer.anyStateTransitions =
                ParseTransitions(OptionalList(l, "anyStateTransitions", layerName), *controller, layerName);
            // Runs after all states of the layer exist, and looks in this layer only: a transition
            // cannot lead to a state of another layer.
            auto check = [&](const std::vector<AnimatorStateTransition>& list)
            {
                for (const auto& t : list)
                {
                    if (controller->FindState(layerIndex, Animator::StringToHash(t.destination)) < 0)
                    {
                        throw Invalid(layerName + ": a transition goes to the unknown state '" +
                                      t.destination + "'");
                    }
                }
            };
            for (const auto& state : layer.states)
            {
                check(state.transitions);
            }
            check(layer.anyStateTransitions);
            // "defaultState" may be left out; if given, it must name a state of this layer, which
            // is why it is read after the states.
            if (l.contains("defaultState"))
            {
                layer.defaultState = RequireString(l, "defaultState", layerName);
                if (controller->FindState(layerIndex, Animator::StringToHash(layer.defaultState)) < 0)
                {
                    throw Invalid(layerName + ": unknown default state '" + layer.defaultState + "'");
                }
            }
        }
        return controller;
    }
    catch (const Invalid& e)
    {
        error = e.what();
        return nullptr;
    }
    catch (const Json::exception& e)
    {
        // Covers errors the JSON library raises while the document is read; they are a separate
        // family from Invalid. Other exceptions, such as running out of memory, pass on to the
        // caller.
        error = e.what();
        return nullptr;
    }
}

} // namespace Vantrel::Platform
