/*
 * Turns every scene load into a re-check, through one subscription held from construction until
 * Dispose or destruction, whichever comes first.
 */
#include "tutorial/observers/SceneInitObserver.h"

#include "framework/scene/SceneLoadingHandler.h"
#include "match/core/session/IGameSceneManager.h"

namespace Vantrel::Engine::Tutorial
{

SceneInitObserver::SceneInitObserver()
{
    _loaded = Core::SceneLoadingHandler::OnEverySceneLoaded().Subscribe([this] { Notify(); });
}

SceneInitObserver::~SceneInitObserver()
{
    Unsubscribe();
}

void SceneInitObserver::Notify()
{
    // Without a scene manager the scene kept before stays, and the conditions are re-checked all
    // the same.
    if (const IGameSceneManager* scenes = IGameSceneManager::Instance())
    {
        _currentInitScene = scenes->SceneType();
    }
    TutorialConditionObserver::Notify();
}

void SceneInitObserver::Dispose()
{
    Unsubscribe();
    TutorialConditionObserver::Dispose();
}

void SceneInitObserver::Unsubscribe()
{
    if (_loaded != 0)
    {
        Core::SceneLoadingHandler::OnEverySceneLoaded().Unsubscribe(_loaded);
        // Zero stands for no subscription, so the destructor does nothing after a Dispose.
        _loaded = 0;
    }
}

} // namespace Vantrel::Engine::Tutorial
