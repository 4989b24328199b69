/*
 * Registers the trigger areas, the tutorial triggers and their managers in two places: as
 * component classes under a name, and as interaction kinds that tie a save list of UserLevelData
 * to an object class and its manager.
 */
#include "levelobjects/trigger/TriggerObjectClasses.h"

#include "level/UserLevelData.h"
#include "levelobjects/registry/InteractionKindRegistry.h"
#include "levelobjects/trigger/TriggerArea.h"
#include "levelobjects/trigger/TriggerManager.h"
#include "levelobjects/trigger/TutorialTrigger.h"
#include "levelobjects/trigger/TutorialTriggerManager.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Engine::LevelObjects
{

void TriggerObjectClasses::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    // Data prefabs refer to the classes by these strings, so a string changed here must change
    // there too.
    registry.Register<TriggerArea>("TriggerArea");
    registry.Register<TriggerManager>("TriggerManager");
    registry.Register<TutorialTrigger>("TutorialTrigger");
    registry.Register<TutorialTriggerManager>("TutorialTriggerManager");
}

void TriggerObjectClasses::RegisterKinds(InteractionKindRegistry& kinds)
{
    using namespace UserLevelEditor;
    using Type = Data::InteractionType;
    // The callback ignores the save record because the area reads its id and duration from it in
    // SetUserData; the manager needs just the area.
    kinds.Register<UserTriggerAreaSave, TriggerArea, TriggerManager>(
        Type::TriggerArea, "TriggerAreaSaves", &UserLevelData::TriggerAreaSaves,
        [](TriggerManager& manager, TriggerArea& area, const UserTriggerAreaSave&)
        { manager.AddTriggerArea(area); });
    // Tutorial triggers join their own manager, so TriggerManager's phase switching does not reach
    // them.
    kinds.Register<UserTutorialTriggerSave, TutorialTrigger, TutorialTriggerManager>(
        Type::TutorialTrigger, "TutorialTriggerSaves", &UserLevelData::TutorialTriggerSaves,
        [](TutorialTriggerManager& manager, TutorialTrigger& trigger, const UserTutorialTriggerSave&)
        { manager.AddTutorialTrigger(trigger); });
}

} // namespace Vantrel::Engine::LevelObjects
