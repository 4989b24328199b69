/*
 * Makes windmills known to the component registry and to level building. RegisterComponentClasses
 * binds class names to types, and RegisterKinds ties the saved windmills to Windmill and
 * WindmillManager with a callback that connects each one.
 */
#include "levelobjects/windmill/WindmillObjectClasses.h"

#include "level/UserLevelData.h"
#include "levelobjects/registry/InteractionKindRegistry.h"
#include "levelobjects/registry/SceneComponentLookup.h"
#include "levelobjects/trigger/TriggerManager.h"
#include "levelobjects/windmill/Windmill.h"
#include "levelobjects/windmill/WindmillManager.h"
#include "levelobjects/windmill/WindmillTrigger.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/Debug.h"

#include <string>

namespace Vantrel::Engine::LevelObjects
{

void WindmillObjectClasses::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    // Prefab data refers to these strings, so they have to stay the same even if a C++ class is
    // renamed.
    registry.Register<Windmill>("Windmill");
    registry.Register<WindmillTrigger>("WindmillTrigger");
    registry.Register<WindmillManager>("WindmillManager");
}

void WindmillObjectClasses::RegisterKinds(InteractionKindRegistry& kinds)
{
    using namespace UserLevelEditor;
    kinds.Register<UserWindmillSave, Windmill, WindmillManager>(
        InteractionType::Windmill, "WindmillSaves", &UserLevelData::WindmillSaves,
        [](WindmillManager& manager, Windmill& windmill, const UserWindmillSave& save)
        {
            windmill.SetManager(manager);
            // Loop-mode windmills stop here and need no trigger manager in the scene.
            if (!save.IsTriggerAction)
            {
                return;
            }
            if (TriggerManager* triggers = FindInScene<TriggerManager>(windmill.gameObject().GetScene()))
            {
                windmill.SetTriggerManager(*triggers, save.TriggerID);
            }
            else
            {
                // The windmill has already joined its manager, so it still gets phases and ticks,
                // but without a receiver entry no trigger id starts its warning.
                Platform::Debug::LogError(
                    "Windmill: the scene has no trigger manager; a trigger-mode windmill never "
                    "launches");
            }
        });
}

} // namespace Vantrel::Engine::LevelObjects
