/*
 * Turns a behaviour's name and its JSON settings into a factory that builds the behaviour for an
 * animator. Resolve picks the parser by name: MotionBehaviour for the behaviours that carry
 * effects and a next state, LobbyIdleBehaviour for the lobby idle. Each parser checks the settings
 * straight away and returns a closure over the parsed values, so a bad setting throws
 * std::invalid_argument while resolving rather than when an animator is built. The small readers
 * below supply the value for an absent key and refuse one of the wrong type.
 */
#include "hero/anim/HeroAnimBehaviourResolver.h"

#include "hero/anim/AnimStateMachineBehaviour.h"
#include "hero/anim/JumpStateMachineBehaviour.h"
#include "hero/anim/LobbyIdleStateMachineBehaviour.h"
#include "hero/anim/RampStateMachineBehaviour_Run.h"
#include "hero/anim/RunStateMachineBehaviour.h"
#include "hero/anim/SlideStateMachineBehaviour.h"
#include "hero/anim/TurnStateMachineBehaviour.h"

#include <nlohmann/json.hpp>

#include <array>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Vantrel::Engine
{

namespace
{
using Json = nlohmann::json;
using MovementStates = ObjectStates::MovementStates;

// Names must match exactly, including case. The size is written out, so it has to grow with the
// list: one entry too many does not compile, while a size too large leaves entries with an empty
// name.
constexpr std::array<std::pair<std::string_view, MovementStates>, 15> kMovementStateNames{{
    {"Null", MovementStates::Null},
    {"Idle", MovementStates::Idle},
    {"Falling", MovementStates::Falling},
    {"Running", MovementStates::Running},
    {"Jumping", MovementStates::Jumping},
    {"JumpingEnd", MovementStates::JumpingEnd},
    {"WallJumping", MovementStates::WallJumping},
    {"DoubleJumping", MovementStates::DoubleJumping},
    {"Skill", MovementStates::Skill},
    {"ShootingWire", MovementStates::ShootingWire},
    {"HookingWire", MovementStates::HookingWire},
    {"WallSliding", MovementStates::WallSliding},
    {"Turning", MovementStates::Turning},
    {"Parrying", MovementStates::Parrying},
    {"Groggy", MovementStates::Groggy},
}};

// A misspelt key such as "activeTime" throws instead of quietly leaving the default in place. A
// JSON null has no items and passes; the lookups after it find nothing, so all defaults apply.
void RefuseUnknownKeys(const Json& object, std::initializer_list<std::string_view> known,
                       const std::string& where)
{
    for (const auto& [key, value] : object.items())
    {
        bool found = false;
        for (std::string_view name : known)
        {
            found = found || key == name;
        }
        if (!found)
        {
            throw std::invalid_argument(where + ": unknown setting \"" + key + "\"");
        }
    }
}

// Whole numbers are accepted too, so 1 and 1.0 read the same. A key that is present with the value
// null is not absent: it throws.
float Number(const Json& object, const char* key, float fallback, const std::string& where)
{
    const auto it = object.find(key);
    if (it == object.end())
    {
        return fallback;
    }
    if (!it->is_number())
    {
        throw std::invalid_argument(where + ": \"" + key + "\" must be a number");
    }
    return it->get<float>();
}

// An absent key and an empty text look the same to the caller, which gives them their meaning.
std::string Text(const Json& object, const char* key, const std::string& where)
{
    const auto it = object.find(key);
    if (it == object.end())
    {
        return {};
    }
    if (!it->is_string())
    {
        throw std::invalid_argument(where + ": \"" + key + "\" must be a text");
    }
    return it->get<std::string>();
}

// Absent means false; 0 and 1 are refused, as they are numbers.
bool Flag(const Json& object, const char* key, const std::string& where)
{
    const auto it = object.find(key);
    if (it == object.end())
    {
        return false;
    }
    if (!it->is_boolean())
    {
        throw std::invalid_argument(where + ": \"" + key + "\" must be true or false");
    }
    return it->get<bool>();
}

MovementStates ParseMovementState(const std::string& name, const std::string& where)
{
    for (const auto& [text, state] : kMovementStateNames)
    {
        if (text == name)
        {
            return state;
        }
    }
    throw std::invalid_argument(where + ": unknown movement state '" + name + "'");
}

// An empty object is accepted and yields an OnUpdate effect without an EffectRef, which
// ActiveEffect ignores.
MotionEffect ParseMotionEffect(const Json& entry, const std::string& where)
{
    // Checked first because a null entry would otherwise pass the key check and become an effect
    // made of defaults.
    if (!entry.is_object())
    {
        throw std::invalid_argument(where + ": a motion effect must be an object");
    }
    RefuseUnknownKeys(entry, {"EffectRef", "ActiveTime", "TargetTargetName", "SetParent", "ActiveType"},
                      where);
    MotionEffect effect;
    effect.EffectRef = Text(entry, "EffectRef", where);
    effect.ActiveTime = Number(entry, "ActiveTime", 0.0f, where);
    effect.TargetTargetName = Text(entry, "TargetTargetName", where);
    effect.SetParent = Flag(entry, "SetParent", where);
    const std::string type = Text(entry, "ActiveType", where);
    // The activation type is optional: an entry with only an EffectRef and an ActiveTime of 0.3
    // becomes an OnUpdate effect that starts once the clip time reaches 0.3.
    if (type == "OnEnter")
    {
        effect.ActiveType = MotionEffectActiveType::OnEnter;
    }
    else if (type.empty() || type == "OnUpdate")
    {
        effect.ActiveType = MotionEffectActiveType::OnUpdate;
    }
    else
    {
        throw std::invalid_argument(where + ": unknown \"ActiveType\" '" + type + "'");
    }
    return effect;
}

// T must derive from StateMachineBehaviour and be constructible from the effect list and the next
// state. One bad entry in the list fails the whole resolve.
template <class T> Platform::AnimatorState::BehaviourFactory MotionBehaviour(const Json& settings)
{
    const std::string where = "motion settings";
    RefuseUnknownKeys(settings, {"motionEffect", "nextState"}, where);
    std::vector<MotionEffect> effects;
    if (const auto it = settings.find("motionEffect"); it != settings.end())
    {
        if (!it->is_array())
        {
            throw std::invalid_argument(where + ": \"motionEffect\" must be a list");
        }
        for (const Json& entry : *it)
        {
            effects.push_back(ParseMotionEffect(entry, where));
        }
    }
    const std::string next = Text(settings, "nextState", where);
    // Without a next state the value is Null, which switches off the hand-over in
    // AnimStateMachineBehaviour::OnStateUpdate.
    const MovementStates nextState = next.empty() ? MovementStates::Null : ParseMovementState(next, where);
    // Each animator gets its own instance with its own copy of the effects.
    return [effects = std::move(effects), nextState]() -> std::unique_ptr<Platform::StateMachineBehaviour>
    { return std::make_unique<T>(effects, nextState); };
}

// With no settings at all the result is one idle, a time of 0 and a change ratio of 0. Values out
// of range throw and are not clamped.
Platform::AnimatorState::BehaviourFactory LobbyIdleBehaviour(const Json& settings)
{
    const std::string where = "lobby idle settings";
    RefuseUnknownKeys(settings, {"idleCount", "idleTime", "idleChangeRatio"}, where);
    const auto count = settings.find("idleCount");
    int idleCount = 1;
    if (count != settings.end())
    {
        // The type is tested before the value is read, so a text gets this message and not the
        // JSON library's own error. 2.0 is refused because it is stored as a floating-point
        // number, and 0 because it is below 1.
        if (!count->is_number_integer() || count->get<int>() < 1)
        {
            throw std::invalid_argument(where + ": \"idleCount\" must be a whole number of at least 1");
        }
        idleCount = count->get<int>();
    }
    const float idleTime = Number(settings, "idleTime", 0.0f, where);
    const float ratio = Number(settings, "idleChangeRatio", 0.0f, where);
    if (idleTime < 0.0f)
    {
        throw std::invalid_argument(where + ": \"idleTime\" must not be negative");
    }
    // Both ends are allowed: 0 and 1 pass, 1.01 throws.
    if (ratio < 0.0f || ratio > 1.0f)
    {
        throw std::invalid_argument(where + ": \"idleChangeRatio\" must lie in [0, 1]");
    }
    // Holds copies of three plain values, so the factory does not depend on the settings object
    // staying alive.
    return [idleCount, idleTime, ratio]() -> std::unique_ptr<Platform::StateMachineBehaviour>
    { return std::make_unique<LobbyIdleStateMachineBehaviour>(idleCount, idleTime, ratio); };
}
} // namespace

// A new behaviour needs its own branch here. One with the same two settings can reuse
// MotionBehaviour; one with others needs its own parser, as the lobby idle has.
Platform::AnimatorState::BehaviourFactory HeroAnimBehaviourResolver::Resolve(const std::string& name,
                                                                             const Json& settings)
{
    if (name == "AnimStateMachineBehaviour")
    {
        return MotionBehaviour<AnimStateMachineBehaviour>(settings);
    }
    if (name == "RunStateMachineBehaviour")
    {
        return MotionBehaviour<RunStateMachineBehaviour>(settings);
    }
    if (name == "SlideStateMachineBehaviour")
    {
        return MotionBehaviour<SlideStateMachineBehaviour>(settings);
    }
    if (name == "TurnStateMachineBehaviour")
    {
        return MotionBehaviour<TurnStateMachineBehaviour>(settings);
    }
    if (name == "JumpStateMachineBehaviour")
    {
        return MotionBehaviour<JumpStateMachineBehaviour>(settings);
    }
    if (name == "RampStateMachineBehaviour_Run")
    {
        return MotionBehaviour<RampStateMachineBehaviour_Run>(settings);
    }
    if (name == "LobbyIdleStateMachineBehaviour")
    {
        return LobbyIdleBehaviour(settings);
    }
    // An unknown name gives an empty factory and no exception, so the caller can tell it from
    // known behaviours with bad settings and must test the result before calling it.
    return nullptr;
}

// The returned function captures nothing, so it can be kept without any resolver object;
// exceptions thrown by Resolve pass through it to the caller.
Platform::AnimatorController::BehaviourSettingsResolver HeroAnimBehaviourResolver::Resolver()
{
    return [](const std::string& name, const Json& settings) { return Resolve(name, settings); };
}

} // namespace Vantrel::Engine
