#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorStateTransition.h"
#include "platform/anim/StateMachineBehaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform
{

// A state of an animator layer: the clip it plays (none: a one-second empty motion), its speed, its
// outgoing transitions and the behaviours each animator instantiates for it.
struct AnimatorState
{
    using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    std::string name;
    // Animator::StringToHash(name).
    int nameHash = 0;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.0f;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<BehaviourFactory> behaviours;

    float Length() const { return clip && clip->length > 0.0f ? clip->length : 1.0f; }
    bool Loop() const { return clip && clip->loop; }
};

} // namespace Vantrel::Platform
