#pragma once

#include "platform/async/DelayType.h"

namespace Vantrel::Platform
{

// An optional limit on how long a wait may take; when it runs out the wait fails with TimeoutException.
// A float converts to a limit on scaled game time: WaitUntil(ready, token, 5.0f).
struct TimeLimit
{
    float seconds = -1.0f;
    DelayType type = DelayType::DeltaTime;

    constexpr TimeLimit() = default;
    constexpr TimeLimit(float seconds_, DelayType type_ = DelayType::DeltaTime)
        : seconds(seconds_), type(type_)
    {
    }

    static constexpr TimeLimit None() { return {}; }
    constexpr bool Enabled() const { return seconds >= 0.0f; }
};

} // namespace Vantrel::Platform
