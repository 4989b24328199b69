// The spacing of the countdowns' resynchronisations: a sync that failed or brought no reset to come makes the
// next one wait 30 s, doubling up to 10 minutes; one that brings a reset to come ends the wait.
#include "ui/rewards/ResyncBackoff.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace Vantrel::UI::Lobby
{
namespace
{

using namespace std::chrono_literals;

TEST(ResyncBackoff, WaitsLongerAfterEachFruitlessSyncAndNoMoreOnceOneBringsAResetToCome)
{
    const Engine::DateTime now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 30};
    const Engine::DateTime passed = now - 1h;
    const Engine::DateTime coming = now + 1h;
    struct Step
    {
        const char* label;
        bool succeeded;
        Engine::DateTime reset;
        std::chrono::seconds wait;
    };
    const std::vector<Step> steps{
        {"a failed sync", false, coming, 30s},
        {"a sync still holding a passed reset", true, passed, 60s},
        {"another", true, passed, 120s},
        {"another", true, passed, 240s},
        {"another", true, passed, 480s},
        {"capped", true, passed, 600s},
        {"still capped", false, passed, 600s},
        {"a reset to come", true, coming, 0s},
        {"a failure starts again from 30 s", false, passed, 30s},
    };
    ResyncBackoff backoff;
    EXPECT_EQ(backoff.NextResync(passed), passed) << "no wait before the first sync";
    for (const Step& s : steps)
    {
        backoff.AfterResync(s.succeeded, s.reset, now);
        const auto wait = std::chrono::duration_cast<Engine::DateTimeTicks>(s.wait);
        EXPECT_EQ(backoff.Wait(), wait) << s.label;
        EXPECT_EQ(backoff.NextResync(passed), s.wait.count() == 0 ? passed : now + wait) << s.label;
        EXPECT_EQ(backoff.NextResync(now + 1000h), now + 1000h) << "a later reset stands: " << s.label;
    }
}

} // namespace
} // namespace Vantrel::UI::Lobby
