#pragma once

#include "match/core/session/records/PlayerHero.h"

#include <vector>

namespace Vantrel::Platform
{
class Random;
}

namespace Vantrel::Engine
{

// Shuffles runner lists uniformly from the session's seeded random source: each position in turn is swapped
// with a random position at or after it.
class RunnerShuffle
{
public:
    RunnerShuffle() = delete;

    static void Shuffle(std::vector<PlayerHero>& runners, Platform::Random& random);
    // The engine's seeded source.
    static void Shuffle(std::vector<PlayerHero>& runners);
};

} // namespace Vantrel::Engine
