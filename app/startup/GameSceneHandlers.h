#pragma once

#include <string>

namespace Vantrel::Engine
{

class GameSceneManager;

// What a program registers before its first session: the game's scenes with the match scene built from
// its race world and the match's additive end scene, and one handler per scene type on the scene manager,
// each with the contents of its handler data file (none when the scene has no file).
class GameSceneHandlers
{
public:
    static constexpr const char* EndSceneName = "InGameEnd";

    GameSceneHandlers() = delete;

    // Registers the scenes and the six handlers. Throws std::runtime_error for a broken handler data file.
    static void Register(GameSceneManager& scenes, const std::string& contentFolder);
};

} // namespace Vantrel::Engine
