/*
 * Fills a new match scene, first with its UI root and then with one instance of the race world
 * prefab.
 */
#include "session/scenes/MatchScenePrefabs.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "session/scenes/MatchUIRoot.h"

namespace Vantrel::Engine
{

void MatchScenePrefabs::BuildScene(Platform::Scene scene)
{
    MatchUIRoot::Build(scene);
    Platform::GameObject* world = Platform::PrefabRegistry::Instantiate(kRaceWorld);
    if (world == nullptr)
    {
        // A missing prefab ends the build early, but the UI root made above stays in the scene.
        Platform::Debug::LogError(std::string("The match scene's race world '") + kRaceWorld +
                                  "' is not a registered prefab");
        return;
    }
    Platform::SceneManager::MoveGameObjectToScene(*world, scene);
}

} // namespace Vantrel::Engine
