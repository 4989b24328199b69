#pragma once

namespace Vantrel::Engine
{

class IAgent;

// Runners race through one another: the capsule of a runner never stops another runner's, so a runner that
// stands still holds nobody behind it. Every peer that moves runners keeps the rule.
class RunnerPassThrough
{
public:
    // Makes the runner's capsule and the capsule of every other registered agent ignore each other.
    static void IgnoreOtherRunners(IAgent& runner);
};

} // namespace Vantrel::Engine
