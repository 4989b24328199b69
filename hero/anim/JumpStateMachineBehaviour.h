#pragma once

#include "hero/anim/AnimStateMachineBehaviour.h"

namespace Vantrel::Engine
{

// The jump state's behaviour: the base behaviour unchanged, under its own type.
class JumpStateMachineBehaviour : public AnimStateMachineBehaviour
{
public:
    using AnimStateMachineBehaviour::AnimStateMachineBehaviour;
};

} // namespace Vantrel::Engine
