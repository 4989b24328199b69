/*
 * Runs the loader now or defers it to the next scene load, with a nonzero _subscription marking
 * the deferred state.
 */
#include "tutorial/ingame/InGamePreload.h"

#include "framework/scene/SceneLoadingHandler.h"
#include "match/core/session/IGameSceneManager.h"

namespace Vantrel::Engine::Tutorial::InGame
{

void InGamePreload::Preload()
{
    Unsubscribe();
    const IGameSceneManager* scenes = IGameSceneManager::Instance();
    if (scenes != nullptr && scenes->SceneType() == SceneType::IN_GAME)
    {
        Run();
        return;
    }
    _subscription = Core::SceneLoadingHandler::OnEverySceneLoaded().Subscribe([this] { Run(); });
}

void InGamePreload::Run()
{
    // Dropped before the loader runs, so later scene loads do not run it again.
    Unsubscribe();
    _loader();
}

void InGamePreload::Unsubscribe()
{
    if (_subscription != 0)
    {
        Core::SceneLoadingHandler::OnEverySceneLoaded().Unsubscribe(_subscription);
        // Zero makes a repeated call do nothing.
        _subscription = 0;
    }
}

} // namespace Vantrel::Engine::Tutorial::InGame
