// The level builder's kinds of the pick-ups and box obstacles: each places its data prefab, takes its record
// and the session, and registers with the scene's manager of its kind under the record's cell.

#include "app/startup/StartupPrefabs.h"
#include "level/UserLevelData.h"
#include "levelobjects/box/BoxObstacleManager.h"
#include "levelobjects/build/LevelSpawner.h"
#include "levelobjects/managers/LevelObjectPrefabs.h"
#include "levelobjects/pickups/ItemBoxManager.h"
#include "levelobjects/registry/InteractionKindRegistry.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/match/MatchFixture.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using UserLevelEditor::InteractionType;
using UserLevelEditor::UserLevelData;

class LevelObjectKindsTest : public MatchFixture
{
};

// Takes every kind through the steps of a level build: look it up by type, count its records, find
// its manager in the scene, instantiate the prefab, apply the record and register. The object
// found under the cell must then be the very one that was instantiated.
TEST_F(LevelObjectKindsTest, EachKindPlacesItsPrefabAndRegistersItUnderItsRecordsCellWithItsManager)
{
    // A host without clients is enough, since a single session runner is all that the kinds are
    // handed.
    StartMatch(GameMode::Host, 0, 0, Data::ModeType::Main);
    // Has to come before any Instantiate below, which looks the prefabs up by name.
    LevelObjects::LevelObjectPrefabs::LoadPrefabs(VANTREL_CONTENT_DIR,
                                                  Engine::StartupPrefabs::ComponentClasses());
    LevelObjects::InteractionKindRegistry kinds;
    LevelObjects::LevelObjectPrefabs::RegisterKinds(kinds);
    Platform::GameObject& managers = Platform::GameObject::Create("Managers");
    // This one manager serves three of the kinds, the item box and both orbs. Only box obstacles
    // have a manager of their own.
    auto& pickups = managers.AddComponent<LevelObjects::ItemBoxManager>();
    auto& boxes = managers.AddComponent<LevelObjects::BoxObstacleManager>();

    UserLevelData level;
    // Each list gets one record on a cell of its own, with unequal and partly negative
    // coordinates. A mixed-up list, swapped axes or a lost sign would leave the lookup empty.
    level.ItemBoxSaves = std::vector<UserLevelEditor::UserItemBoxSave>(1);
    (*level.ItemBoxSaves)[0].Grid = UserLevelEditor::Grid(1, 2);
    level.ManaOrbSaves = std::vector<UserLevelEditor::UserManaOrbSave>(1);
    (*level.ManaOrbSaves)[0].Grid = UserLevelEditor::Grid(3, 4);
    level.LifeOrbSaves = std::vector<UserLevelEditor::UserLifeOrbSave>(1);
    (*level.LifeOrbSaves)[0].Grid = UserLevelEditor::Grid(-5, 6);
    level.BoxObstacleSaves = std::vector<UserLevelEditor::UserBoxObstacleSave>(1);
    (*level.BoxObstacleSaves)[0].Grid = UserLevelEditor::Grid(7, -8);

    struct Case
    {
        InteractionType type;
        const char* list;
        const char* prefab;
        Platform::Vector2Int cell;
    };
    // The cells repeat the grids set above and must be changed together with them.
    const Case cases[] = {
        {InteractionType::ItemBox, "ItemBoxSaves", "levelobjects/ItemBox", {1, 2}},
        {InteractionType::ManaOrb, "ManaOrbSaves", "levelobjects/ManaOrb", {3, 4}},
        {InteractionType::LifeOrb, "LifeOrbSaves", "levelobjects/LifeOrb", {-5, 6}},
        {InteractionType::BoxObstacle, "BoxObstacleSaves", "levelobjects/BoxObstacle", {7, -8}},
    };
    const Platform::Scene scene = managers.GetScene();
    auto& spawner =
        Platform::GameObject::Create("LevelSpawner").AddComponent<UserLevelEditor::LevelSpawner>();
    for (const Case& c : cases)
    {
        const LevelObjects::InteractionKind* kind = kinds.Find(c.type);
        ASSERT_NE(kind, nullptr) << c.list;
        EXPECT_EQ(kind->ListName, c.list);
        EXPECT_EQ(kind->Count(level), 1u);
        // The manager comes back as an untyped pointer, so it may only be handed to Register of
        // the same kind.
        void* manager = kind->FindManager(scene);
        ASSERT_NE(manager, nullptr) << c.list;
        Platform::GameObject* copy = Platform::PrefabRegistry::Instantiate(c.prefab);
        ASSERT_NE(copy, nullptr) << c.prefab;
        // Record 0 and the session's runner go into the copy before it is registered. The runner
        // is read back below from the object that the manager finds.
        kind->Apply(*copy, level, 0, _server, c.list);
        kind->Register(manager, *copy, level, 0, spawner);
        if (c.type == InteractionType::BoxObstacle)
        {
            LevelObjects::BoxObstacle* box = boxes.Find(c.cell);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->Runner(), _server);
            EXPECT_EQ(&box->gameObject(), copy);
        }
        else
        {
            LevelObjects::ItemBoxBase* pickup = pickups.Find(c.cell);
            ASSERT_NE(pickup, nullptr) << c.list;
            EXPECT_EQ(pickup->Runner(), _server);
            EXPECT_EQ(&pickup->gameObject(), copy);
        }
    }
    // Three is one item box, one mana orb and one life orb. The totals also show that nothing was
    // registered twice or with the wrong manager.
    EXPECT_EQ(pickups.Count(), 3u);
    EXPECT_EQ(boxes.Count(), 1u);
}

} // namespace
} // namespace Vantrel::Engine::Testing
