/*
 * Turns the level scene's list of UI objects into live, placed objects for one client and returns
 * them in list order.
 */
#include "LevelHud.h"

#include "RacingMatch.h"

#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/net/RunnerScope.h"
#include "session/scenes/EngineScenes.h"
#include "session/scenes/LevelSpawnableSceneBase.h"

#include <stdexcept>

namespace Vantrel::Bench
{

std::vector<Platform::GameObject*> LevelHud::Load(RacingMatch& race)
{
    std::vector<Platform::GameObject*> made;
    const Engine::SceneHandlerContents contents =
        Engine::EngineScenes::LoadContents(VANTREL_CONTENT_DIR, "Level");
    // Needs at least one client, as front() on an empty list is undefined. The scope lasts until
    // the function returns, so every object is both made and placed under that client's runner.
    const Platform::Net::RunnerScope scope(*race.Match().Clients().front());
    for (const Engine::UIObjectAssetData& record : contents.UIObjects)
    {
        auto handle = Platform::Content::ContentSystem::Require().InstantiateAsync(record.Reference);
        Platform::GameObject* object = handle.WaitForCompletion().Get();
        if (object == nullptr)
        {
            throw std::runtime_error("the HUD object " + record.Reference.RuntimeKey() + " was not made");
        }
        Engine::LevelSpawnableSceneBase::PlaceUIObject(record, *object);
        made.push_back(object);
    }
    return made;
}

} // namespace Vantrel::Bench
