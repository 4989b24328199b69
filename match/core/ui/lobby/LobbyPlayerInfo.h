#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::UI
{

// A lobby player as the lobby screens show it.
struct LobbyPlayerInfo
{
    std::string Nickname;
    std::int32_t HeroId = 0;
    std::int32_t HeroLevel = 0;

    // The record of no player: ("None", 0, 0).
    static LobbyPlayerInfo None() { return LobbyPlayerInfo{"None", 0, 0}; }
};

} // namespace Vantrel::UI
