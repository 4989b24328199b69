#pragma once

namespace Vantrel::Platform
{

// Which engine clock a delay or a time limit runs on.
enum class DelayType
{
    DeltaTime,         // scaled game time (stops while the time scale is 0)
    UnscaledDeltaTime, // unscaled frame time
    Realtime,          // real time since start-up
};

} // namespace Vantrel::Platform
