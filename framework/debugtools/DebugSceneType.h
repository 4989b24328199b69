#pragma once

namespace Vantrel::Tools
{

// The scene manager's scene types, by the same numbers, as the debug tools compare them.
enum class DebugSceneType : int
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

} // namespace Vantrel::Tools
