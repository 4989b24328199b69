#pragma once

#include <cstdint>

namespace Vantrel::Engine
{

// One runner of the local account.
struct UserHero
{
    std::int32_t HeroId = 0;
    std::int32_t Level = 1;
    std::int32_t MasteryLevel = 1;
    float MasteryExp = 0.0f;
    std::int32_t SelectedSkinId = 0;
};

} // namespace Vantrel::Engine
