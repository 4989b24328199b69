/*
 * Ties names and saved interaction types to the switch, plate and path-blocker classes.
 * RegisterComponentClasses registers the components under their names, and RegisterKinds pairs
 * each list of saves in UserLevelData with the component that stands for it and, for switches and
 * plates, with a callback that joins them to the group manager.
 */
#include "levelobjects/switch/SwitchObjectClasses.h"

#include "level/UserLevelData.h"
#include "levelobjects/registry/InteractionKindRegistry.h"
#include "levelobjects/switch/GroupInteractionManager.h"
#include "levelobjects/switch/PressurePlate.h"
#include "levelobjects/switch/VTPathBlockerLine.h"
#include "levelobjects/switch/VTPathBlockerPoint.h"
#include "levelobjects/switch/VTSwitchObject.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Engine::LevelObjects
{

void SwitchObjectClasses::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    registry.Register<GroupInteractionManager>("GroupInteractionManager");
    registry.Register<VTSwitchObject>("VTSwitchObject");
    registry.Register<PressurePlate>("PressurePlate");
    registry.Register<VTPathBlockerPoint>("VTPathBlockerPoint");
    registry.Register<VTPathBlockerLine>("VTPathBlockerLine");
}

void SwitchObjectClasses::RegisterKinds(InteractionKindRegistry& kinds)
{
    using namespace UserLevelEditor;
    kinds.Register<UserSwitchSave, VTSwitchObject, GroupInteractionManager>(
        InteractionType::Switch, "SwitchSaves", &UserLevelData::SwitchSaves,
        [](GroupInteractionManager& manager, VTSwitchObject& object, const UserSwitchSave&)
        { object.SetManager(manager); });
    // SetManager files the plate under the group id it already holds, so SetUserData must have run
    // before this callback.
    kinds.Register<UserPressurePlateSave, PressurePlate, GroupInteractionManager>(
        InteractionType::PressurePlate, "PressurePlateSaves", &UserLevelData::PressurePlateSaves,
        [](GroupInteractionManager& manager, PressurePlate& plate, const UserPressurePlateSave&)
        { plate.SetManager(manager); });
    // Points take no manager and no callback; the beams join their group through
    // VTPathBlockerLine::SetManager instead.
    kinds.Register<UserPathBlockerSave, VTPathBlockerPoint>(InteractionType::PathBlocker, "PathBlockerSaves",
                                                            &UserLevelData::PathBlockerSaves);
}

} // namespace Vantrel::Engine::LevelObjects
