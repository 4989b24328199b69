#pragma once

#include "hero/anim/AnimStateMachineBehaviour.h"

namespace Vantrel::Engine
{

// The run states' behaviour: the base behaviour as it stands (the dust of the steps).
class RunStateMachineBehaviour : public AnimStateMachineBehaviour
{
public:
    using AnimStateMachineBehaviour::AnimStateMachineBehaviour;
};

} // namespace Vantrel::Engine
