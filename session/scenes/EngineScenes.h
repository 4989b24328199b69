#pragma once

#include "platform/engine/SceneManager.h"
#include "session/scenes/SceneHandlerContents.h"

#include <map>
#include <string>
#include <vector>

namespace Vantrel::Engine
{

// The scenes of the game by name: the six scenes with a handler ("TitleScene", "Lobby", "GameLobby",
// "Level", "TestRoom", "LevelEditor"), the empty scene the loading sequence drops the old scene for, and the
// loading scene with its progress text and bar and, when its prefab is registered, the match loading panel
// (kLoadingGameInfoPanel: a component implementing ILoadingGameInfoUI, its "Progress" text and "ProgressBar"
// image). Each handler's contents come from its data file
// "<content>/scenes/<scene>.json".
class EngineScenes
{
public:
    static constexpr const char* kLoadingGameInfoPanel = "ui/hud/LoadingGameInfoUI";

    EngineScenes() = delete;

    // The six handled scenes, in scene-type order.
    static const std::vector<std::string>& Names();

    // Registers the empty scene, the loading scene and the six scenes; a scene with a builder in `builders`
    // is built by it, the others start empty. Names other than the six are refused (std::invalid_argument).
    static void Register(const std::map<std::string, Platform::SceneManager::Builder>& builders = {});

    // The contents of a scene's handler from "<contentFolder>/scenes/<scene>.json"; a scene without a data
    // file has none. Throws std::runtime_error for a broken file.
    static SceneHandlerContents LoadContents(const std::string& contentFolder, const std::string& sceneName);

private:
    static void BuildLoadingScene();
};

} // namespace Vantrel::Engine
