/*
 * Loads the shipped level-object prefabs from the content directory and checks that the ride
 * objects are wired into them. The managers prefab has to carry the four ride managers, the kind
 * registry has to answer for the five ride types, and a belt built from its prefab has to have its
 * trigger and ground parts on the right layers.
 */
#include "app/startup/StartupPrefabs.h"
#include "tests/levelobjects/platform/RideTestSupport.h"

#include "levelobjects/managers/LevelObjectPrefabs.h"
#include "levelobjects/registry/InteractionKindRegistry.h"
#include "tests/support/content/ShippedContent.h"

namespace Vantrel::Engine::Testing
{
namespace
{

class RideObjectPrefabsTest : public RidePeers
{
};

TEST_F(RideObjectPrefabsTest, TheMatchsLevelObjectManagersAndKindsIncludeTheRideObjects)
{
    // The level-object prefabs name their animator controllers, which it serves.
    ShippedContent content(VANTREL_CONTENT_DIR);
    LevelObjects::LevelObjectPrefabs::LoadPrefabs(VANTREL_CONTENT_DIR,
                                                  Engine::StartupPrefabs::ComponentClasses());
    Platform::GameObject* managers =
        Platform::PrefabRegistry::Instantiate(LevelObjects::LevelObjectPrefabs::ManagersAddress);
    // A missing prefab ends the test here, before the pointer is used; the checks below are
    // independent, so one run reports every absent manager.
    ASSERT_NE(managers, nullptr);
    EXPECT_NE(managers->GetComponent<PlatformObjectManager>(), nullptr);
    EXPECT_NE(managers->GetComponent<ConveyorBeltManager>(), nullptr);
    EXPECT_NE(managers->GetComponent<OneWayPlatformManager>(), nullptr);
    EXPECT_NE(managers->GetComponent<InteractionRailManager>(), nullptr);

    LevelObjects::InteractionKindRegistry kinds;
    LevelObjects::LevelObjectPrefabs::RegisterKinds(kinds);
    using Type = Data::InteractionType;
    for (const Type type :
         {Type::ConveyorBelt, Type::OneWayPlatform, Type::JumpSpring, Type::MovingPlatform, Type::Rail})
    {
        // The message prints the type as a number, so a failure inside the loop tells which kind
        // is missing.
        EXPECT_NE(kinds.Find(type), nullptr) << static_cast<int>(type);
    }
    // Every ride object's triggers report to its own copy.
    ConveyorBelt& belt =
        *Platform::PrefabRegistry::Instantiate("levelobjects/ConveyorBelt")->GetComponent<ConveyorBelt>();
    // Children are reached by index: under the root's first child, child 0 is the ground part and
    // child 1 the trigger. Reordering them in the prefab makes these checks read the wrong object.
    Platform::Transform& trigger = belt.transform().GetChild(0).GetChild(1);
    EXPECT_TRUE(trigger.gameObject().GetComponent<Platform::BoxCollider>()->IsTrigger());
    EXPECT_EQ(trigger.gameObject().Layer(), Platform::LayerMask::NameToLayer("TriggerBlock"));
    EXPECT_EQ(belt.transform().GetChild(0).GetChild(0).gameObject().Layer(),
              Platform::LayerMask::NameToLayer("Ground"));
}

} // namespace
} // namespace Vantrel::Engine::Testing
