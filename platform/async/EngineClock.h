#pragma once

#include "platform/async/ISchedulerClock.h"

namespace Vantrel::Platform
{

class Engine;

// The scheduler's view of an engine's frame clock (the same values Time reports).
class EngineClock final : public ISchedulerClock
{
public:
    explicit EngineClock(Engine& engine) : _engine(engine) {}
    Reading Now() const override;

private:
    Engine& _engine;
};

} // namespace Vantrel::Platform
