/*
 * Supplies what is needed to build level objects from data: component classes by name, prefabs by
 * address, and the kinds that link lists in a level file to components and managers.
 * RegisterComponentClasses fills a registry of the type LoadPrefabs takes, and it has to be filled
 * before loading because the prefabs name those classes. RegisterManagers loads the prefabs and
 * then hands out the managers' template. RegisterKinds works on a separate registry and touches
 * neither classes nor prefabs.
 */
#include "levelobjects/managers/LevelObjectPrefabs.h"
#include "levelobjects/blocks/BlockObjectClasses.h"
#include "levelobjects/platform/RideObjectClasses.h"

#include "level/UserLevelData.h"
#include "levelobjects/box/BoxObstacle.h"
#include "levelobjects/box/BoxObstacleManager.h"
#include "levelobjects/hitbox/VTBlockObstacle.h"
#include "levelobjects/hitbox/VTBuffBoostArea.h"
#include "levelobjects/hitbox/VTDamageOnTouch.h"
#include "levelobjects/hitbox/VTItemBox.h"
#include "levelobjects/hitbox/VTTimingBoostArea.h"
#include "levelobjects/hitbox/VTTimingDropBlock.h"
#include "levelobjects/pickups/ItemBox.h"
#include "levelobjects/pickups/ItemBoxManager.h"
#include "levelobjects/pickups/LifeOrb.h"
#include "levelobjects/pickups/ManaOrb.h"
#include "levelobjects/registry/InteractionKindRegistry.h"
#include "match/core/levelobjects/model/DestructionConnector.h"
#include "match/core/levelobjects/model/UserThemController.h"
#include "match/core/levelobjects/model/VTHealth.h"
#include "platform/content/ContentPrefabs.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/PrefabLoadOptions.h"
#include "platform/net/PrefabTemplateLookup.h"
#include "platform/physics/LayerMask.h"

#include <optional>
#include <string_view>
#include <utility>

namespace Vantrel::Engine::LevelObjects
{

// The string is the name prefab data uses for the class, so renaming a C++ class must leave its
// string as it is, or the data must change with it.
void LevelObjectPrefabs::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    registry.Register<ItemBoxManager>("ItemBoxManager");
    registry.Register<BoxObstacleManager>("BoxObstacleManager");
    registry.Register<ItemBox, ItemBoxBase>("ItemBox");
    registry.Register<LifeOrb, OrbBase, ItemBoxBase>("LifeOrb");
    registry.Register<ManaOrb, OrbBase, ItemBoxBase>("ManaOrb");
    registry.Register<BoxObstacle>("BoxObstacle");
    registry.Register<VTBlockObstacle>("VTBlockObstacle");
    registry.Register<VTBuffBoostArea>("VTBuffBoostArea");
    registry.Register<VTDamageOnTouch>("VTDamageOnTouch");
    registry.Register<VTItemBox>("VTItemBox");
    registry.Register<VTTimingBoostArea>("VTTimingBoostArea");
    registry.Register<VTTimingDropBlock>("VTTimingDropBlock");
    registry.Register<DestructionConnector>("DestructionConnector");
    registry.Register<UserThemController>("UserThemController");
    registry.Register<VTHealth>("VTHealth");
    // The ride classes join the same registry because one registry serves the whole address list,
    // which also names platforms and rails.
    RideObjectClasses::RegisterComponentClasses(registry);
}

const std::vector<std::string>& LevelObjectPrefabs::Addresses()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // LoadPrefabs goes through exactly this list: a new prefab of this folder needs its address
    // here as well as its class in the registry.
    static const std::vector<std::string> addresses{
        ManagersAddress,
        "levelobjects/ItemBox",
        "levelobjects/LifeOrb",
        "levelobjects/ManaOrb",
        "levelobjects/BoxObstacle",
        "levelobjects/hitbox/BlockObstacle",
        "levelobjects/hitbox/BuffBoostArea",
        "levelobjects/hitbox/DamageOnTouch",
        "levelobjects/hitbox/ItemBoxHitbox",
        "levelobjects/hitbox/TimingBoostArea",
        "levelobjects/hitbox/TimingDropBlock",
        "levelobjects/ConveyorBelt",
        "levelobjects/OneWayPlatform",
        "levelobjects/JumpSpring",
        "levelobjects/MovingPlatform",
        "levelobjects/InteractionRail",
    };
    return addresses;
}

void LevelObjectPrefabs::LoadPrefabs(const std::filesystem::path& contentRoot,
                                     std::shared_ptr<const Platform::ComponentClassRegistry> classes)
{
    Platform::PrefabLoadOptions options;
    options.Classes = std::move(classes);
    options.LayerByName = [](std::string_view name) -> std::optional<int>
    {
        // NameToLayer reports an unknown name as a negative number, which becomes an empty
        // optional. Layer 0 is a valid result and must stay apart from that: 0 gives 0, while -1
        // gives no layer.
        const int layer = Platform::LayerMask::NameToLayer(name);
        return layer < 0 ? std::nullopt : std::optional<int>(layer);
    };
    // The animator controllers the prefabs name are checked against the content system that serves them;
    // without one, a prefab naming a controller is refused.
    if (Platform::Content::ContentSystem* content = Platform::Content::ContentSystem::Current())
    {
        options.AddressExists = Platform::Content::ContentPrefabs::AddressCheck(*content);
    }
    // The options are moved away here, so every field has to be set above this call.
    Platform::Net::PrefabTemplateLookup::LoadMissing(contentRoot, Addresses(), std::move(options));
}

Platform::Net::NetworkObject&
LevelObjectPrefabs::RegisterManagers(Platform::Net::NetworkPrefabTable& table,
                                     const std::filesystem::path& contentRoot,
                                     std::shared_ptr<const Platform::ComponentClassRegistry> classes)
{
    // Has to come before the lookup, which expects the managers' prefab to be loaded. It takes in
    // the whole address list, so a broken prefab of any level object makes this call throw too,
    // not only a broken managers' prefab.
    LoadPrefabs(contentRoot, std::move(classes));
    return Platform::Net::PrefabTemplateLookup::Template(table, ManagersAddress);
}

// Each entry joins an interaction type, a list of the level data, a component and its manager, and
// the callback hands an object to that manager. The list is given twice, as a string and as a
// member pointer. The compiler cannot tell whether the two agree, so "ManaOrbSaves" must be kept
// beside &UserLevelData::ManaOrbSaves by hand.
void LevelObjectPrefabs::RegisterKinds(InteractionKindRegistry& kinds)
{
    using UserLevelEditor::InteractionType;
    using UserLevelEditor::UserLevelData;
    // The callback ignores the save record and passes on the object alone, so anything the manager
    // needs from the record must already be on the object by then.
    kinds.Register<UserLevelEditor::UserItemBoxSave, ItemBox, ItemBoxManager>(
        InteractionType::ItemBox, "ItemBoxSaves", &UserLevelData::ItemBoxSaves,
        [](ItemBoxManager& manager, ItemBox& box, const UserLevelEditor::UserItemBoxSave&)
        { manager.Register(box); });
    // Both orb kinds go to the manager that takes the item boxes, so a level with orbs but no item
    // boxes still needs an ItemBoxManager.
    kinds.Register<UserLevelEditor::UserManaOrbSave, ManaOrb, ItemBoxManager>(
        InteractionType::ManaOrb, "ManaOrbSaves", &UserLevelData::ManaOrbSaves,
        [](ItemBoxManager& manager, ManaOrb& orb, const UserLevelEditor::UserManaOrbSave&)
        { manager.Register(orb); });
    kinds.Register<UserLevelEditor::UserLifeOrbSave, LifeOrb, ItemBoxManager>(
        InteractionType::LifeOrb, "LifeOrbSaves", &UserLevelData::LifeOrbSaves,
        [](ItemBoxManager& manager, LifeOrb& orb, const UserLevelEditor::UserLifeOrbSave&)
        { manager.Register(orb); });
    // Box obstacles go to a manager of their own and never enter the pick-ups' one.
    kinds.Register<UserLevelEditor::UserBoxObstacleSave, BoxObstacle, BoxObstacleManager>(
        InteractionType::BoxObstacle, "BoxObstacleSaves", &UserLevelData::BoxObstacleSaves,
        [](BoxObstacleManager& manager, BoxObstacle& box, const UserLevelEditor::UserBoxObstacleSave&)
        { manager.Register(box); });
    RideObjectClasses::RegisterKinds(kinds);
    // Block objects add only kinds through this class, whereas ride objects add component classes
    // too.
    BlockObjectClasses::RegisterKinds(kinds);
}

} // namespace Vantrel::Engine::LevelObjects
