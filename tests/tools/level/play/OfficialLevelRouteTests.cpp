// The route of every official level on the real physics layer: a runner that runs right and jumps where the
// level's jump triggers tell bots to, from the spawn point to the goal, over the level's tiles alone.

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
using UserLevelEditor::UserLevelData;

// Runs right, and presses jump on the tick it enters the cell of a jump trigger, as a bot does.
class TriggerJumper final : public Platform::Cloneable<TriggerJumper, Platform::Behaviour>,
                            public IBotController
{
public:
    bool OnInput(GameplayInput& input) override
    {
        input.MoveDirection = Platform::Vector2(1, 0);
        const float x = transform().Position().x;
        for (const std::int32_t cell : JumpCells)
        {
            const auto inside = [cell](float at)
            { return at >= static_cast<float>(cell) && at < cell + 1.0f; };
            if (inside(x) && !inside(_last))
            {
                input.Press(GameplayAction::Jump, Session->Tick().Raw);
            }
        }
        _last = x;
        return true;
    }

    std::vector<std::int32_t> JumpCells;
    Platform::Net::NetworkRunner* Session = nullptr;

private:
    float _last = -1e9f;
};

// The level's ground only: tiles, wires, climbs, its spawn and check points. Every level object is left out,
// so the route is the one its tiles and jump triggers make.
UserLevelData GroundOf(const UserLevelData& level)
{
    UserLevelData ground;
    ground.ThemeID = level.ThemeID;
    ground.ModeType = level.ModeType;
    ground.ChunkSaves = level.ChunkSaves;
    ground.WireSaves = level.WireSaves;
    ground.ClimbSaves = level.ClimbSaves;
    ground.SpawnPointSaves = level.SpawnPointSaves;
    ground.CheckPointSaves = level.CheckPointSaves;
    return ground;
}

struct Route
{
    const char* Level;
    // A route that goes through a teleport is run on the ground up to the teleport's entry.
    bool ThroughTeleport;
};

void PrintTo(const Route& route, std::ostream* out)
{
    *out << route.Level;
}

class OfficialLevelRoute : public RunnerSession, public ::testing::WithParamInterface<Route>
{
protected:
    static UserLevelData Read(const std::string& name)
    {
        std::ifstream in(std::filesystem::path(VANTREL_BUILT_LEVELS) / (name + ".km"), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        auto level = UserLevelEditor::UserLevelSerializer::DeserializeLevel(bytes);
        if (!level)
        {
            throw std::runtime_error(name + " does not read");
        }
        return *level;
    }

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

    std::unique_ptr<FakePlayer> _player;
};

TEST_P(OfficialLevelRoute, ARunnerJumpingAtTheJumpTriggersReachesTheGoalOverTheTiles)
{
    const UserLevelData level = Read(GetParam().Level);
    ASSERT_TRUE(level.GoalAreaSaves && !level.GoalAreaSaves->empty());
    float goal = static_cast<float>(level.GoalAreaSaves->front().Grid->X);
    if (GetParam().ThroughTeleport)
    {
        ASSERT_TRUE(level.TeleportAreaSaves && !level.TeleportAreaSaves->empty());
        goal = static_cast<float>(level.TeleportAreaSaves->front().Grid->X);
    }

    Platform::Net::NetworkRunner& peer = StartRunner(GameMode::Single, true);
    UserLevelEditor::UserThemeFolder::Load(*_content, VANTREL_THEMES_DIR);
    auto& spawner =
        Platform::GameObject::Create("LevelSpawner").AddComponent<UserLevelEditor::LevelSpawner>();
    auto build = spawner.BuildLevel(std::make_shared<UserLevelData>(GroundOf(level)));
    Finish(build);
    Platform::Transform* spawnPoint = spawner.GetPlayerSpawnPoint(1, 0);
    ASSERT_NE(spawnPoint, nullptr);

    const PlayerRef ref = PlayerRef::FromPlayerId(1);
    _player = std::make_unique<FakePlayer>(ref, "runner");
    _player->hero = 1;
    _player->skin = 101;
    _player->heroLevel = 1;
    _player->bot = true; // its input comes from the controller below
    PlayerManager::AddPlayer(_player.get());
    SpawnSpawner(peer).SpawnHero(1, 101, ref, spawnPoint);
    ASSERT_GE(StepUntil([&] { return RunnerOf(peer, ref) != nullptr; }), 0);
    VTHeroController& runner = *RunnerOf(peer, ref);
    Platform::Object::Destroy(runner.GetComponent<BotController>());
    Step(30);
    auto& jumper = runner.gameObject().AddComponent<TriggerJumper>();
    jumper.Session = &peer;
    for (const auto& trigger :
         level.BotTriggerSaves.value_or(std::vector<UserLevelEditor::UserBotTriggerSave>{}))
    {
        if (trigger.BotTriggerType == BotTriggerType::Jump)
        {
            jumper.JumpCells.push_back(trigger.Grid->X);
        }
    }
    runner.SetControllable(true);

    // Two minutes of race time at most; a runner on the ground keeps its feet above the floor's top face.
    float lowest = runner.transform().Position().y;
    int frames = 0;
    for (; frames < 7200 && runner.transform().Position().x <= goal; ++frames)
    {
        Step();
        lowest = std::min(lowest, runner.transform().Position().y);
    }
    EXPECT_GT(runner.transform().Position().x, goal) << "stopped at x " << runner.transform().Position().x;
    EXPECT_GT(lowest, 0.5f) << "it fell off the route";
    Platform::Object::Destroy(runner.gameObject());
    Step();
}

INSTANTIATE_TEST_SUITE_P(Official, OfficialLevelRoute,
                         ::testing::Values(Route{"first-steps", false}, Route{"meadow_dash", false},
                                           Route{"harbour_hop", false}, Route{"sky_sprint", true},
                                           Route{"crown_court", false}, Route{"falling_isles", false},
                                           Route{"tutorial_course", false}, Route{"ember_works", false}),
                         [](const auto& info)
                         {
                             std::string name = info.param.Level;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace Vantrel::Engine::Testing
