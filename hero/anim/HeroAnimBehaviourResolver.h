#pragma once

#include "platform/anim/AnimatorController.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Vantrel::Engine
{

// Makes the runner's animator state behaviours from their names and settings in an animator controller's
// JSON form (AnimatorController::FromJson):
//   "AnimStateMachineBehaviour", "RunStateMachineBehaviour", "SlideStateMachineBehaviour",
//   "TurnStateMachineBehaviour": {"motionEffect": [{"EffectRef": "...", "ActiveTime": 0.5,
//       "TargetTargetName": "Foot_L", "SetParent": false, "ActiveType": "OnEnter" | "OnUpdate"}],
//       "nextState": "<a movement state name>"}  (both optional; OnUpdate and Null by default)
//   "LobbyIdleStateMachineBehaviour": {"idleCount": 1, "idleTime": 0, "idleChangeRatio": 0}
//     (the count at least 1, the time not negative, the ratio in [0, 1])
// An unknown name gives an empty factory; an unknown or malformed setting throws std::invalid_argument
// naming it.
class HeroAnimBehaviourResolver
{
public:
    HeroAnimBehaviourResolver() = delete;

    static Platform::AnimatorState::BehaviourFactory Resolve(const std::string& name,
                                                             const nlohmann::json& settings);
    // Resolve as the controller reader takes it.
    static Platform::AnimatorController::BehaviourSettingsResolver Resolver();
};

} // namespace Vantrel::Engine
