/*
 * Fills the two registries that turn level data into area objects. The first maps a class name to
 * its component type, and the second maps a record kind to its list in UserLevelData and to the
 * component that takes the record.
 */
#include "levelobjects/area/AreaObjectClasses.h"

#include "level/UserLevelData.h"
#include "levelobjects/area/TeleportAreaManager.h"
#include "levelobjects/area/VTDeadArea.h"
#include "levelobjects/area/VTGoalArea.h"
#include "levelobjects/area/VTInstantBoostArea.h"
#include "levelobjects/area/VTSmallBoostPad.h"
#include "levelobjects/area/VTTeleportArea.h"
#include "levelobjects/area/VTWirePoint.h"
#include "levelobjects/registry/InteractionKindRegistry.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Engine::LevelObjects
{

void AreaObjectClasses::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    // Prefab data refers to a component by this string, so renaming the C++ class must leave the
    // string as it is.
    registry.Register<VTDeadArea>("VTDeadArea");
    registry.Register<VTGoalArea>("VTGoalArea");
    registry.Register<VTInstantBoostArea>("VTInstantBoostArea");
    registry.Register<VTSmallBoostPad>("VTSmallBoostPad");
    registry.Register<VTTeleportArea>("VTTeleportArea");
    registry.Register<TeleportAreaManager>("TeleportAreaManager");
    registry.Register<VTWirePoint>("VTWirePoint");
}

void AreaObjectClasses::RegisterKinds(InteractionKindRegistry& kinds)
{
    using namespace UserLevelEditor;
    using Type = Data::InteractionType;
    // The record type, the list name and the member pointer must all describe the same list.
    kinds.Register<UserDeathBlockSave, VTDeadArea>(Type::DeathBlock, "DeathBlockSaves",
                                                   &UserLevelData::DeathBlockSaves);
    kinds.Register<UserGoalAreaSave, VTGoalArea>(Type::GoalArea, "GoalAreaSaves",
                                                 &UserLevelData::GoalAreaSaves);
    kinds.Register<UserSmallBoostPadSave, VTSmallBoostPad>(Type::SmallBoostPad, "SmallBoostPadSaves",
                                                           &UserLevelData::SmallBoostPadSaves);
    // The third type argument brings in a manager, and the callback hands it each placed area.
    // Without that call the area would exist but TeleportAreaManager::TickStep would not update
    // it.
    kinds.Register<UserTeleportAreaSave, VTTeleportArea, TeleportAreaManager>(
        Type::TeleportArea, "TeleportAreaSaves", &UserLevelData::TeleportAreaSaves,
        [](TeleportAreaManager& manager, VTTeleportArea& area, const UserTeleportAreaSave&)
        { manager.AddTeleportArea(area); });
}

} // namespace Vantrel::Engine::LevelObjects
