/*
 * Fills the engine's scene registry first and then the given scene manager, so that a scene type
 * has both a scene to load and a handler to run it. Each handler is built from the contents read
 * for the default scene name of its type. Nothing is kept here: the handlers pass to the scene
 * manager as shared pointers.
 */
#include "app/startup/GameSceneHandlers.h"

#include "framework/tools/SystemType.h"
#include "platform/engine/SceneManager.h"
#include "session/scenes/EngineScenes.h"
#include "session/scenes/GameLobbyScene.h"
#include "session/scenes/GameSceneManager.h"
#include "session/scenes/InGameScene.h"
#include "session/scenes/LevelEditorScene.h"
#include "session/scenes/LobbyScene.h"
#include "session/scenes/MatchScenePrefabs.h"
#include "session/scenes/TestRoomScene.h"
#include "session/scenes/TitleScene.h"

#include <memory>

namespace Vantrel::Engine
{

namespace
{

// Taken from the type itself, so the name given to a handler follows its class when that is
// renamed.
template <class Handler> std::string HandlerName()
{
    return Tools::SystemType::Of<Handler>().FullName();
}

} // namespace

void GameSceneHandlers::Register(GameSceneManager& scenes, const std::string& contentFolder)
{
    EngineScenes::Register({{"Level", &MatchScenePrefabs::BuildScene}});
    // The check lets a second call in the same process pass without registering the end scene
    // twice.
    if (!Platform::SceneManager::IsSceneRegistered(EndSceneName))
    {
        // The match's end scene holds nothing of its own yet: its screens come with the result UI.
        Platform::SceneManager::RegisterScene(EndSceneName, [](Platform::Scene) {});
    }
    // Goes from scene type to default scene name to that scene's contents. The folder is captured
    // by reference, so the lambda must not outlive this call.
    const auto contents = [&contentFolder](SceneType type)
    { return EngineScenes::LoadContents(contentFolder, GameSceneManager::DefaultSceneName(type)); };
    scenes.RegisterSceneHandler(SceneType::TITLE, std::make_shared<TitleScene>(contents(SceneType::TITLE)));
    scenes.RegisterSceneHandler(SceneType::LOBBY, std::make_shared<LobbyScene>(HandlerName<LobbyScene>(),
                                                                               contents(SceneType::LOBBY)));
    scenes.RegisterSceneHandler(
        SceneType::GAME_LOBBY,
        std::make_shared<GameLobbyScene>(HandlerName<GameLobbyScene>(), contents(SceneType::GAME_LOBBY)));
    SceneHandlerContents inGame = contents(SceneType::IN_GAME);
    // Copied out before the move below: constructor arguments are evaluated in no fixed order, so
    // reading the member beside std::move(inGame) could find it already emptied.
    std::vector<UIObjectAssetData> tutorialUIObjects = inGame.TutorialUIObjects;
    scenes.RegisterSceneHandler(SceneType::IN_GAME,
                                std::make_shared<InGameScene>(HandlerName<InGameScene>(), std::move(inGame),
                                                              std::move(tutorialUIObjects), EndSceneName));
    scenes.RegisterSceneHandler(
        SceneType::TEST_ROOM,
        std::make_shared<TestRoomScene>(HandlerName<TestRoomScene>(), contents(SceneType::TEST_ROOM)));
    scenes.RegisterSceneHandler(SceneType::LEVEL_EDITOR,
                                std::make_shared<LevelEditorScene>(HandlerName<LevelEditorScene>(),
                                                                   contents(SceneType::LEVEL_EDITOR)));
}

} // namespace Vantrel::Engine
