#pragma once

#include <cstdint>

namespace Vantrel::Engine::Tutorial::InGame
{

// The runner, skin and runner level the course gives a runner, whatever the account owns.
struct TutorialAgentSpawnData
{
    std::int32_t HeroId = 0;
    std::int32_t SkinId = 0;
    std::int32_t HeroLevel = 1;
};

} // namespace Vantrel::Engine::Tutorial::InGame
