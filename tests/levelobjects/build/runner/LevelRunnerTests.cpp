/*
 * Runs the real chain from level file to moving hero: the file is read, the spawner builds it over
 * stepped frames, and a hero is placed on the child point the spawner returns. Its bot controller
 * is then swapped for one that holds a direction, and its position is sampled frame by frame. The
 * theme has to be loaded before the build, and the player added before its hero is spawned.
 */
#include "hero/IBotController.h"
#include "hero/VTHeroController.h"
#include "hero/bots/BotController.h"
#include "level/UserLevelData.h"
#include "level/UserLevelSerializer.h"
#include "level/UserThemeFolder.h"
#include "levelobjects/build/LevelSpawner.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Transform.h"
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
using Platform::Net::PlayerRef;

// Holds the stick to the right.
class RunRight final : public Platform::Cloneable<RunRight, Platform::Behaviour>, public IBotController
{
public:
    bool OnInput(GameplayInput& input) override
    {
        input.MoveDirection = Platform::Vector2(1, 0);
        return true;
    }
};

class LevelRunnerTest : public RunnerSession
{
protected:
    static UserLevelEditor::UserLevelData FirstSteps()
    {
        std::ifstream in(std::filesystem::path(VANTREL_BUILT_LEVELS) / "first-steps.km", std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        auto level = UserLevelEditor::UserLevelSerializer::DeserializeLevel(bytes);
        if (!level)
        {
            // Throws because a gtest ASSERT can be used only in functions that return void.
            throw std::runtime_error("first-steps does not read");
        }
        return *level;
    }

    // Steps frames until the task is done. The limit of 20000 turns a build that hangs into a
    // failed test instead of an endless loop.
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

    // PlayerManager gets a bare pointer to this player, so the fixture owns it and it lives on
    // past the end of the test body.
    std::unique_ptr<FakePlayer> bot;
};

// The official first level built on Bullet: a runner placed at the level's spawn point lands on the tiles'
// colliders and runs along them, without falling through.
TEST_F(LevelRunnerTest, ARunnerAtTheBuiltLevelsSpawnPointStandsOnItsFloorAndRunsOverItsTiles)
{
    Platform::Net::NetworkRunner& peer = StartRunner(GameMode::Single, true);
    UserLevelEditor::UserThemeFolder::Load(*_content, VANTREL_THEMES_DIR);
    auto level = std::make_shared<UserLevelEditor::UserLevelData>(FirstSteps());
    level->GoalAreaSaves = std::nullopt; // a kind not built yet
    auto& spawner =
        Platform::GameObject::Create("LevelSpawner").AddComponent<UserLevelEditor::LevelSpawner>();
    auto build = spawner.BuildLevel(level);
    Finish(build);
    Platform::Transform* spawnPoint = spawner.GetPlayerSpawnPoint(1, 0);
    ASSERT_NE(spawnPoint, nullptr);
    ASSERT_EQ(spawnPoint->gameObject().Name(), "ChildPoint");
    // The spawn point at cell (2, 1) stands at (2.5, 1); adding the sub-point (3, 1) gives (5.5,
    // 2).
    const Platform::Vector3 start = spawnPoint->Position();
    EXPECT_EQ(start, Platform::Vector3(5.5f, 2, 0)) << "sub-point (3, 1) of the spawn point at (2, 1)";

    const PlayerRef ref = PlayerRef::FromPlayerId(1);
    bot = std::make_unique<FakePlayer>(ref, "bot");
    bot->hero = 1;
    bot->skin = 101;
    bot->heroLevel = 1;
    bot->bot = true;
    PlayerManager::AddPlayer(bot.get());
    SpawnSpawner(peer).SpawnHero(1, 101, ref, spawnPoint);
    ASSERT_GE(StepUntil([&] { return RunnerOf(peer, ref) != nullptr; }), 0);
    VTHeroController& runner = *RunnerOf(peer, ref);
    // The hero's own bot controller would steer it too, so it is removed, and a frame is stepped
    // before the standing phase begins.
    Platform::Object::Destroy(runner.GetComponent<BotController>());
    Step();

    // Standing: it settles on the tiles' top face (y = 1) and stays there.
    Step(60);
    // The hero starts at y 2, one unit above the floor, so it has to fall and be caught by the
    // colliders.
    const Platform::Vector3 settled = runner.transform().Position();
    EXPECT_NEAR(settled.y, 1.0f, 0.15f);
    EXPECT_NEAR(settled.x, start.x, 0.25f);

    // Running: along the floor, still on its top face.
    runner.gameObject().AddComponent<RunRight>();
    runner.SetControllable(true);
    // The lowest height of the whole run is kept, because a dip into the floor between tiles could
    // be over by the last frame.
    float lowest = settled.y;
    for (int frame = 0; frame < 90; ++frame)
    {
        Step();
        lowest = std::min(lowest, runner.transform().Position().y);
    }
    const Platform::Vector3 ran = runner.transform().Position();
    EXPECT_GT(ran.x, settled.x + 2.0f) << "it ran to the right";
    EXPECT_LT(ran.x, 78.0f) << "still over the level's tiles";
    // The same 0.15 margin below the top face at y 1 as in the standing check.
    EXPECT_GT(lowest, 0.85f) << "it never sank into the floor";
    Platform::Object::Destroy(runner.gameObject());
    Step();
}

} // namespace
} // namespace Vantrel::Engine::Testing
