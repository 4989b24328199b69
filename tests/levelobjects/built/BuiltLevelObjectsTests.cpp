// A level file holding one object of every kind a match builds, written and read back as a file, built by
// the match scene's own level spawner: each object is placed and registered with the networked manager of
// its kind that the match scene's race world holds.

#include "level/UserLevelData.h"
#include "level/UserLevelSerializer.h"
#include "level/UserThemeFolder.h"
#include "levelobjects/belt/ConveyorBelt.h"
#include "levelobjects/belt/ConveyorBeltManager.h"
#include "levelobjects/box/BoxObstacleManager.h"
#include "levelobjects/build/LevelSpawner.h"
#include "levelobjects/oneway/OneWayPlatformManager.h"
#include "levelobjects/pickups/ItemBoxManager.h"
#include "levelobjects/rail/InteractionRailManager.h"
#include "levelobjects/spring/JumpSpring.h"
#include "levelobjects/spring/MovingPlatform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "session/scenes/MatchScenePrefabs.h"
#include "tests/hero/runner/RunnerSessionSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace Vantrel::Engine::Testing
{
namespace
{
using Platform::Net::GameMode;
using UserLevelEditor::Grid;
using UserLevelEditor::UserLevelData;

// Adds two helpers to the runner session: one that prepares the level, and one that steps frames
// until its build is done.
class BuiltLevelObjects : public RunnerSession
{
protected:
    // The official first level with one object of every built kind added, through the level file's bytes.
    static std::shared_ptr<UserLevelData> LevelWithEveryKind()
    {
        std::ifstream in(std::filesystem::path(VANTREL_BUILT_LEVELS) / "first-steps.km", std::ios::binary);
        // The first iterator is wrapped in parentheses so that the line declares a vector and not
        // a function.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        auto level = UserLevelEditor::UserLevelSerializer::DeserializeLevel(bytes);
        if (!level)
        {
            throw std::runtime_error("first-steps does not read");
        }
        level->GoalAreaSaves = std::nullopt; // not built in a match yet
        // Assigning a new one-element list drops whatever the official level held of this kind, so
        // the test can expect exact counts. The same goes for the kinds below. Each added object
        // has a cell of its own, by which the test finds it again.
        level->ItemBoxSaves = std::vector<UserLevelEditor::UserItemBoxSave>(1);
        (*level->ItemBoxSaves)[0].Grid = Grid(10, 3);
        level->ManaOrbSaves = std::vector<UserLevelEditor::UserManaOrbSave>(1);
        (*level->ManaOrbSaves)[0].Grid = Grid(12, 3);
        level->BoxObstacleSaves = std::vector<UserLevelEditor::UserBoxObstacleSave>(1);
        (*level->BoxObstacleSaves)[0].Grid = Grid(14, 3);
        level->ConveyorBeltSaves = std::vector<UserLevelEditor::UserConveyorBeltSave>(1);
        (*level->ConveyorBeltSaves)[0].Grid = Grid(18, 1);
        level->OneWayPlatformSaves = std::vector<UserLevelEditor::UserOneWayPlatformSave>(1);
        (*level->OneWayPlatformSaves)[0].Grid = Grid(24, 5);
        (*level->OneWayPlatformSaves)[0].Length = 3;
        level->JumpSpringSaves = std::vector<UserLevelEditor::UserJumpSpringSave>(1);
        (*level->JumpSpringSaves)[0].Grid = Grid(30, 1);
        // The path starts on the platform's own cell and runs four cells to the right, to (40, 6).
        level->MovingPlatformSaves = std::vector<UserLevelEditor::UserMovingPlatformSave>(1);
        auto& moving = (*level->MovingPlatformSaves)[0];
        moving.Grid = Grid(36, 6);
        moving.Length = 3;
        moving.Speed = 1.0f;
        moving.PathInfos = std::vector<Grid>{Grid(36, 6), Grid(40, 6)};
        // A rail needs two cells, its start and the target it runs to, six cells further on.
        level->InteractionRailSaves = std::vector<UserLevelEditor::UserInteractionRailSave>(1);
        (*level->InteractionRailSaves)[0].Grid = Grid(46, 8);
        (*level->InteractionRailSaves)[0].TargetGrid = Grid(52, 8);
        // The additions were made in memory, so the level is written and read once more. What gets
        // built is then just what the file format carries, and a field lost in writing would be
        // missing from the scene.
        auto written = UserLevelEditor::UserLevelSerializer::DeserializeLevel(
            UserLevelEditor::UserLevelSerializer::Serialize(*level));
        if (!written)
        {
            throw std::runtime_error("the written level does not read");
        }
        return std::make_shared<UserLevelData>(*written);
    }

    // Building takes many frames, so this keeps stepping while the task is open, with a limit on
    // the frames so that a stuck build fails the test.
    template <class Task> void Finish(Task& task)
    {
        for (int i = 0; i < 20000 && !task.IsCompleted(); ++i)
        {
            Step();
            if (!task.IsCompleted())
            {
                std::this_thread::sleep_for(
                    std::chrono::milliseconds(1)); // the content workers read the theme
            }
        }
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }
};

TEST_F(BuiltLevelObjects, TheMatchScenesSpawnerBuildsEveryKindAndRegistersItWithTheScenesManager)
{
    // Started as host, which is why the managers are expected to have state authority here.
    Platform::Net::NetworkRunner& peer = StartRunner(GameMode::Host, true);
    UserLevelEditor::UserThemeFolder::Load(*_content, VANTREL_THEMES_DIR);
    // The scene is registered under its name before it is loaded by that name. Loading it
    // additively keeps the scene of the running session in place.
    Platform::SceneManager::RegisterScene("Level", &MatchScenePrefabs::BuildScene);
    Platform::SceneManager::LoadScene("Level", Platform::LoadSceneMode::Additive);
    // Frames are stepped before the search, so that the scene's objects are there to be found.
    Step(2);
    auto* spawner = Platform::Object::FindObjectOfType<UserLevelEditor::LevelSpawner>();
    ASSERT_NE(spawner, nullptr);
    auto* pickups = Platform::Object::FindObjectOfType<LevelObjects::ItemBoxManager>();
    ASSERT_NE(pickups, nullptr) << "the race world holds the level-object managers";
    Step(2);
    // Checked before it is used in the next lines. The manager has to be spawned on this session's
    // runner before the build starts, since the build registers its objects with it.
    ASSERT_NE(pickups->Object(), nullptr);
    EXPECT_TRUE(pickups->Object()->IsSpawned());
    EXPECT_EQ(pickups->Object()->Runner(), &peer);
    EXPECT_TRUE(pickups->HasStateAuthority()) << "the host holds the managers' state authority";

    auto level = LevelWithEveryKind();
    auto build = spawner->BuildLevel(level);
    Finish(build);

    // The item box and the mana orb share this manager, which makes two. The assert guards the
    // lookups by cell that follow.
    ASSERT_EQ(pickups->Count(), 2u);
    ASSERT_NE(pickups->Find({10, 3}), nullptr);
    EXPECT_EQ(pickups->Find({10, 3})->Runner(), &peer);
    EXPECT_NE(pickups->Find({12, 3}), nullptr);
    auto* boxes = Platform::Object::FindObjectOfType<LevelObjects::BoxObstacleManager>();
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(boxes->Count(), 1u);
    EXPECT_NE(boxes->Find({14, 3}), nullptr);
    auto* belts = Platform::Object::FindObjectOfType<ConveyorBeltManager>();
    ASSERT_NE(belts, nullptr);
    ASSERT_EQ(belts->Count(), 1u);
    // Compares addresses: the belt the manager holds must be the one the spawner placed at that
    // cell, not a second copy.
    EXPECT_EQ(&belts->At(0)->transform(), spawner->FindInteraction(Grid(18, 1)));
    auto* oneWays = Platform::Object::FindObjectOfType<OneWayPlatformManager>();
    ASSERT_NE(oneWays, nullptr);
    // This manager is asked by cell, whereas the belt manager above is asked by index.
    EXPECT_NE(oneWays->At({24, 5}), nullptr);
    auto* rails = Platform::Object::FindObjectOfType<InteractionRailManager>();
    ASSERT_NE(rails, nullptr);
    EXPECT_EQ(rails->GetAllRails().size(), 1u);

    // Springs and moving platforms have no manager: they stand in the level at their cells.
    Platform::Transform* spring = spawner->FindInteraction(Grid(30, 1));
    ASSERT_NE(spring, nullptr);
    EXPECT_NE(spring->gameObject().GetComponent<JumpSpring>(), nullptr);
    // Looked up by its saved cell, which is also the first cell of its path.
    Platform::Transform* moving = spawner->FindInteraction(Grid(36, 6));
    ASSERT_NE(moving, nullptr);
    EXPECT_NE(moving->gameObject().GetComponent<MovingPlatform>(), nullptr);
}

} // namespace
} // namespace Vantrel::Engine::Testing
