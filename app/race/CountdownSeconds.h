#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace Vantrel::App
{

// The seconds the countdown's status shows, from the round's shared countdown timer (its target tick, 0 when
// unset) at the tick `now`. A round's countdown phase begins while the timer still holds the previous
// round's target, which expired when that round's race began: a target at or before `phaseBegan` (the tick
// at which this countdown phase was seen to begin) is not this round's and shows nothing yet, like an unset
// one. This round's timer shows its whole seconds left, between 1 and `shownSeconds`, and 0 once it expired.
struct CountdownSeconds
{
    static std::optional<int> Shown(std::int32_t target, std::optional<std::int32_t> phaseBegan,
                                    std::int32_t now, float tickSeconds, int shownSeconds)
    {
        if (target <= 0 || (phaseBegan && target <= *phaseBegan))
        {
            return std::nullopt;
        }
        if (now >= target)
        {
            return 0;
        }
        const float left = static_cast<float>(target - now) * tickSeconds;
        return std::clamp(static_cast<int>(std::ceil(left)), 1, std::max(shownSeconds, 1));
    }
};

} // namespace Vantrel::App
