#pragma once

#include <cstdint>

namespace Vantrel::Engine
{

// The scene types; most of the game reads the current one to tell lobby, match and editor apart.
enum class SceneType : std::int32_t
{
    TITLE = 0,
    LOADING = 1,
    LOBBY = 2,
    GAME_LOBBY = 3,
    IN_GAME = 4,
    TEST_ROOM = 5,
    LEVEL_EDITOR = 6,
    NONE = 7,
};

} // namespace Vantrel::Engine
