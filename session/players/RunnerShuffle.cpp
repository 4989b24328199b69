/*
 * Puts a runner list into random order in place, drawing either from a given source or from the
 * required engine's own.
 */
#include "session/players/RunnerShuffle.h"

#include "platform/engine/Engine.h"
#include "platform/engine/math/Random.h"

#include <utility>

namespace Vantrel::Engine
{

void RunnerShuffle::Shuffle(std::vector<PlayerHero>& runners, Platform::Random& random)
{
    const int count = static_cast<int>(runners.size());
    // Three runners draw from 0 to 2, then 1 to 2; empty and single-entry lists draw nothing.
    for (int i = 0; i + 1 < count; ++i)
    {
        // Range over integers excludes its upper end.
        const int other = random.Range(i, count);
        std::swap(runners[static_cast<std::size_t>(i)], runners[static_cast<std::size_t>(other)]);
    }
}

void RunnerShuffle::Shuffle(std::vector<PlayerHero>& runners)
{
    Shuffle(runners, Platform::Random::Of(Platform::Engine::Require()));
}

} // namespace Vantrel::Engine
