/*
 * Fills two registries for ride objects: one ties names to component classes, the other ties each
 * interaction type to its save record, its list in the level data and its component class. Kinds
 * that have a manager also supply a callback that hands the object over to it.
 */
#include "levelobjects/platform/RideObjectClasses.h"

#include "level/UserLevelData.h"
#include "levelobjects/belt/ConveyorBelt.h"
#include "levelobjects/belt/ConveyorBeltManager.h"
#include "levelobjects/belt/ConveyorBeltTrigger.h"
#include "levelobjects/oneway/OneWayPlatform.h"
#include "levelobjects/oneway/OneWayPlatformManager.h"
#include "levelobjects/platform/PlatformObject.h"
#include "levelobjects/platform/PlatformObjectManager.h"
#include "levelobjects/platform/PlatformObjectTrigger.h"
#include "levelobjects/rail/InteractionRail.h"
#include "levelobjects/rail/InteractionRailManager.h"
#include "levelobjects/registry/InteractionKindRegistry.h"
#include "levelobjects/spring/JumpSpring.h"
#include "levelobjects/spring/JumpSpringTrigger.h"
#include "levelobjects/spring/MovingPlatform.h"
#include "levelobjects/spring/MovingPlatformTrigger.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Engine
{

void RideObjectClasses::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    // The strings are the names data prefabs use, so renaming one here means changing those
    // prefabs too. PlatformObjectTrigger and PlatformObject are listed ahead of the entries that
    // name them as second type argument.
    registry.Register<PlatformObjectTrigger>("PlatformObjectTrigger");
    registry.Register<ConveyorBeltTrigger, PlatformObjectTrigger>("ConveyorBeltTrigger");
    registry.Register<MovingPlatformTrigger, PlatformObjectTrigger>("MovingPlatformTrigger");
    registry.Register<JumpSpringTrigger>("JumpSpringTrigger");
    registry.Register<PlatformObject>("PlatformObject");
    registry.Register<ConveyorBelt, PlatformObject>("ConveyorBelt");
    registry.Register<OneWayPlatform, PlatformObject>("OneWayPlatform");
    registry.Register<JumpSpring, PlatformObject>("JumpSpring");
    registry.Register<MovingPlatform, PlatformObject>("MovingPlatform");
    registry.Register<InteractionRail>("InteractionRail");
    registry.Register<PlatformObjectManager>("PlatformObjectManager");
    registry.Register<ConveyorBeltManager>("ConveyorBeltManager");
    registry.Register<OneWayPlatformManager>("OneWayPlatformManager");
    registry.Register<InteractionRailManager>("InteractionRailManager");
}

// Each kind gives its level data list twice, as a string and as a member pointer. The two spell
// the same name in all five entries and should be changed together.
void RideObjectClasses::RegisterKinds(LevelObjects::InteractionKindRegistry& kinds)
{
    using namespace UserLevelEditor;
    using Type = Data::InteractionType;
    // The callback leaves the save record unnamed because the manager takes the belt alone.
    kinds.Register<UserConveyorBeltSave, ConveyorBelt, ConveyorBeltManager>(
        Type::ConveyorBelt, "ConveyorBeltSaves", &UserLevelData::ConveyorBeltSaves,
        [](ConveyorBeltManager& manager, ConveyorBelt& belt, const UserConveyorBeltSave&)
        { manager.Register(belt); });
    // One-way platforms are registered by cell, so this callback does read the save record. A save
    // with no Grid falls back to a default-constructed cell, which means several such saves would
    // be registered under the same one.
    kinds.Register<UserOneWayPlatformSave, OneWayPlatform, OneWayPlatformManager>(
        Type::OneWayPlatform, "OneWayPlatformSaves", &UserLevelData::OneWayPlatformSaves,
        [](OneWayPlatformManager& manager, OneWayPlatform& platform, const UserOneWayPlatformSave& save) {
            manager.Register(save.Grid ? Platform::Vector2Int(*save.Grid) : Platform::Vector2Int(), platform);
        });
    // Springs and moving platforms name no manager type and pass no callback, so no manager is
    // told about them here.
    kinds.Register<UserJumpSpringSave, JumpSpring>(Type::JumpSpring, "JumpSpringSaves",
                                                   &UserLevelData::JumpSpringSaves);
    kinds.Register<UserMovingPlatformSave, MovingPlatform>(Type::MovingPlatform, "MovingPlatformSaves",
                                                           &UserLevelData::MovingPlatformSaves);
    // The cells come from the rail component and not from the save record, so the rail must
    // already know its start and end when this callback runs.
    kinds.Register<UserInteractionRailSave, InteractionRail, InteractionRailManager>(
        Type::Rail, "InteractionRailSaves", &UserLevelData::InteractionRailSaves,
        [](InteractionRailManager& manager, InteractionRail& rail, const UserInteractionRailSave&)
        { manager.RegisterRail(rail, rail.StartGrid(), rail.EndGrid()); });
}

} // namespace Vantrel::Engine
