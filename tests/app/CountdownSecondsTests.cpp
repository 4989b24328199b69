// The countdown's status text: the seconds of the round's own shared countdown; the previous round's expired
// timer, still set when the next countdown phase begins, shows nothing (no "Go!" before "3").

#include "app/race/CountdownSeconds.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

using Vantrel::App::CountdownSeconds;

constexpr float kTick = 1.0f / 60.0f;

struct ShownCase
{
    const char* name;
    int target;
    std::optional<int> phaseBegan;
    int now;
    std::optional<int> shown;
};

TEST(CountdownSeconds, ShowsOnlyThisRoundsTimer)
{
    const ShownCase cases[] = {
        {"unset", 0, 1000, 1010, std::nullopt},
        {"the last round's, expired when its race began", 252, 1143, 1150, std::nullopt},
        {"the last round's, set on the tick the phase began", 1143, 1143, 1150, std::nullopt},
        {"this round's, just set: the shown seconds at most", 1499, 1143, 1265, 3},
        {"this round's, 2.5 s left", 1499, 1143, 1349, 3},
        {"this round's, 1.5 s left", 1499, 1143, 1409, 2},
        {"this round's, a tick left", 1499, 1143, 1498, 1},
        {"this round's, run out", 1499, 1143, 1499, 0},
        {"the first round's, before the phase's tick was seen", 252, std::nullopt, 30, 3},
    };
    for (const ShownCase& c : cases)
    {
        EXPECT_EQ(CountdownSeconds::Shown(c.target, c.phaseBegan, c.now, kTick, 3), c.shown) << c.name;
    }
}

} // namespace
