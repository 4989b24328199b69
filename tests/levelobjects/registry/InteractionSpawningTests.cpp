#include "tests/level/spawner/LevelSpawnerTestSupport.h"

#include "framework/core/IEffectPoolManager.h"
#include "framework/core/VT.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/StartGameArgs.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::GameObject;
using Platform::Vector3;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

template <class T> T At(int x, int y)
{
    T save;
    save.Grid = Grid(x, y);
    return save;
}

// Level objects of several kinds, each list out of cell order, with links of every outcome.
UserLevelData InteractionLevel()
{
    UserLevelData level;
    level.ThemeID = 1;
    level.ItemBoxSaves = std::vector<UserItemBoxSave>{At<UserItemBoxSave>(5, 2), At<UserItemBoxSave>(1, 2),
                                                      At<UserItemBoxSave>(32, 5)};
    level.ManaOrbSaves = std::vector<UserManaOrbSave>{At<UserManaOrbSave>(6, 2), At<UserManaOrbSave>(2, 2)};
    level.TouchDropBlockSaves = std::vector<UserTouchDropBlockSave>{At<UserTouchDropBlockSave>(14, 3),
                                                                    At<UserTouchDropBlockSave>(11, 3),
                                                                    At<UserTouchDropBlockSave>(13, 3)};
    level.ConveyorBeltSaves =
        std::vector<UserConveyorBeltSave>{At<UserConveyorBeltSave>(27, 2), At<UserConveyorBeltSave>(26, 2)};
    UserWindmillSave triggered = At<UserWindmillSave>(16, 4);
    triggered.IsTriggerAction = true;
    triggered.TriggerID = 3;
    level.WindmillSaves = std::vector<UserWindmillSave>{At<UserWindmillSave>(15, 4), triggered};
    level.GoalAreaSaves = std::vector<UserGoalAreaSave>{At<UserGoalAreaSave>(29, 1)};
    level.TeleportAreaSaves =
        std::vector<UserTeleportAreaSave>{At<UserTeleportAreaSave>(18, 1), At<UserTeleportAreaSave>(22, 6)};
    TeleportAreaConnection link;
    link.StartGrid = Grid(18, 1);
    link.EndGrid = Grid(22, 6);
    level.TeleportAreaConnections = std::vector<TeleportAreaConnection>{link};
    level.InteractionRailSaves = std::vector<UserInteractionRailSave>{At<UserInteractionRailSave>(22, 3),
                                                                      At<UserInteractionRailSave>(30, 5)};
    level.MovingPlatformSaves = std::vector<UserMovingPlatformSave>{At<UserMovingPlatformSave>(24, 3)};
    const std::pair<Grid, RailObjectMode> links[] = {{Grid(24, 3), RailObjectMode::Reversed},
                                                     {Grid(40, 40), RailObjectMode::Normal},
                                                     {Grid(26, 2), RailObjectMode::Normal},
                                                     {Grid(32, 5), RailObjectMode::Normal}};
    level.RailConnections = std::vector<RailConnection>{};
    for (const auto& [cell, mode] : links)
    {
        RailConnection rail;
        rail.Grid = cell;
        rail.Mode = mode;
        level.RailConnections->push_back(rail);
    }
    return level;
}

std::vector<std::string> Entries(const std::vector<std::string>& log, const std::string& prefix)
{
    std::vector<std::string> found;
    std::copy_if(log.begin(), log.end(), std::back_inserter(found),
                 [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    return found;
}

class InteractionSpawningTest : public LevelSpawnerTest
{
protected:
    GameObject* Placed(LevelSpawner& spawner, int x, int y)
    {
        Platform::Transform* object = spawner.FindInteraction(Grid(x, y));
        return object != nullptr ? &object->gameObject() : nullptr;
    }
};

TEST_F(InteractionSpawningTest, EachKindRegistersItsObjectsInFileOrder)
{
    LevelSpawner& spawner = MakeSpawner();
    ASSERT_EQ(Build(spawner, InteractionLevel()), "");
    const auto& log = managers->Log;
    EXPECT_THAT(Entries(log, "TouchDropBlockManager"),
                ElementsAre("TouchDropBlockManager #0 (14, 3)", "TouchDropBlockManager #1 (11, 3)",
                            "TouchDropBlockManager #2 (13, 3)"));
    EXPECT_THAT(Entries(log, "ConveyorBeltManager"),
                ElementsAre("ConveyorBeltManager #0 (27, 2)", "ConveyorBeltManager #1 (26, 2)"));
    EXPECT_THAT(Entries(log, "WindmillManager"),
                ElementsAre("WindmillManager #0 (15, 4)", "WindmillManager #1 (16, 4)"));
    EXPECT_THAT(Entries(log, "trigger receiver"), ElementsAre("trigger receiver 3"))
        << "only the windmill that acts on a trigger";
    // Item boxes and orbs share their manager, which keys them by cell; each kind keeps its own order.
    std::vector<std::string> boxes = Entries(log, "ItemBoxManager");
    ASSERT_EQ(boxes.size(), 5u);
    std::vector<std::string> cells;
    for (const auto& line : boxes)
    {
        cells.push_back(line.substr(line.find('(')));
    }
    EXPECT_LT(std::find(cells.begin(), cells.end(), "(5, 2)"),
              std::find(cells.begin(), cells.end(), "(1, 2)"));
    EXPECT_LT(std::find(cells.begin(), cells.end(), "(1, 2)"),
              std::find(cells.begin(), cells.end(), "(32, 5)"));
    EXPECT_LT(std::find(cells.begin(), cells.end(), "(6, 2)"),
              std::find(cells.begin(), cells.end(), "(2, 2)"));
    // The rails' pass comes after every other.
    const auto firstRail =
        std::find_if(log.begin(), log.end(),
                     [](const std::string& line) { return line.rfind("InteractionRail", 0) == 0; });
    ASSERT_NE(firstRail, log.end());
    for (auto it = firstRail; it != log.end(); ++it)
    {
        EXPECT_TRUE(it->rfind("InteractionRail", 0) == 0 || it->rfind("rider", 0) == 0 ||
                    it->rfind("platform", 0) == 0)
            << *it;
    }
}

TEST_F(InteractionSpawningTest, EveryObjectTakesItsRecordAndTheSessionUnderItsCell)
{
    LevelSpawner& spawner = MakeSpawner();
    ASSERT_EQ(Build(spawner, InteractionLevel()), "");
    EXPECT_EQ(spawner.InteractionsByGrid().size(), 18u);
    for (const auto& [cell, object] : spawner.InteractionsByGrid())
    {
        ASSERT_TRUE(object);
        auto* kind = object->gameObject().GetComponent<KindDoubleBase>();
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->Cell, Grid(cell.first, cell.second));
        EXPECT_EQ(kind->RunnerCalls, 1);
        EXPECT_EQ(object->Parent(), &spawner.InteractionPool()->transform());
        EXPECT_THAT(object->gameObject().Name(), HasSubstr("(Clone)(Clone)"));
    }
    // A one-cell object stands at its cell's centre; a teleport area two cells wide at its footprint's.
    EXPECT_EQ(Placed(spawner, 5, 2)->transform().Position(), Vector3(5.5f, 2.5f, 0));
    EXPECT_EQ(Placed(spawner, 18, 1)->transform().Position(), Vector3(19, 1.5f, 0));
}

TEST_F(InteractionSpawningTest, LinksMakeTeleportsAndRidersAndWarnOfWhatIsMissing)
{
    LevelSpawner& spawner = MakeSpawner();
    ASSERT_EQ(Build(spawner, InteractionLevel()), "");
    auto* entrance = Placed(spawner, 18, 1)->GetComponent<TeleportDouble>();
    auto* exit = Placed(spawner, 22, 6)->GetComponent<TeleportDouble>();
    ASSERT_TRUE(entrance->Target.has_value());
    EXPECT_EQ(*entrance->Target, Vector3(23, 6.5f, 0))
        << "the centre of the entrance's footprint at the end cell";
    EXPECT_FALSE(entrance->IsExit);
    EXPECT_TRUE(exit->IsExit);
    EXPECT_FALSE(exit->Target.has_value());

    EXPECT_THAT(Entries(managers->Log, "rider"), ElementsAre("rider Platform(Clone)(Clone) (24, 3) mode 1",
                                                             "rider ItemBox(Clone)(Clone) (32, 5) mode 0"));
    EXPECT_THAT(Entries(managers->Log, "platform"), ElementsAre("platform #0"));
    EXPECT_EQ(Placed(spawner, 24, 3)->GetComponent<PlatformDouble>()->Manager, managers);
    EXPECT_TRUE(Logged(Core::eLogType::Warning, "No interaction found at (40, 40)."));
    EXPECT_TRUE(Logged(Core::eLogType::Warning, "No rail found at (26, 2)."));
    EXPECT_TRUE(
        Logged(Core::eLogType::Warning, "No platform object found at (32, 5) | ItemBox(Clone)(Clone)."));
}

TEST_F(InteractionSpawningTest, AbsentAndEmptyListsPlaceNothing)
{
    UserLevelData level;
    level.ThemeID = 1;
    level.ItemBoxSaves = std::nullopt;
    level.LaserSaves = std::vector<UserLaserSave>{}; // a kind not built yet, with nothing to build
    LevelSpawner& spawner = MakeSpawner();
    ASSERT_EQ(Build(spawner, level), "");
    EXPECT_TRUE(managers->Log.empty());
    ASSERT_NE(spawner.InteractionPool(), nullptr);
    EXPECT_EQ(spawner.InteractionPool()->transform().ChildCount(), 0u);
}

TEST_F(InteractionSpawningTest, AKindWhoseManagerIsMissingFailsTheStep)
{
    Platform::Object::Destroy(managers->gameObject());
    Step(1);
    UserLevelData level;
    level.ThemeID = 1;
    level.TouchDropBlockSaves = std::vector<UserTouchDropBlockSave>{At<UserTouchDropBlockSave>(1, 1)};
    LevelSpawner& spawner = MakeSpawner();
    EXPECT_THAT(Build(spawner, level),
                HasSubstr("TouchDropBlockSaves[0]: the scene has no manager for TouchDropBlockSaves"));
}

TEST_F(InteractionSpawningTest, PathBlockerLinesAreRefusedUntilTheyAreBuilt)
{
    UserLevelData level;
    level.ThemeID = 1;
    PathBlockerConnection line;
    line.StartGrid = Grid(1, 1);
    line.EndGrid = Grid(3, 1);
    level.PathBlockerConnections = std::vector<PathBlockerConnection>{line};
    LevelSpawner& spawner = MakeSpawner();
    EXPECT_THAT(Build(spawner, level), HasSubstr("PathBlockerConnections[0]"));
}

class RecordingPools final : public Core::IEffectPoolManager
{
public:
    void MakePool(const std::string& guid, Platform::GameObject* effectTemplate, int poolSize) override
    {
        pools.push_back(guid + " x" + std::to_string(poolSize) +
                        (effectTemplate != nullptr ? "" : " without template"));
    }
    Platform::GameObject* Get(const std::string&) override { return nullptr; }
    std::vector<std::string> pools;
};

// The item boxes and the mana orbs play one effect: it gets one local pool of two, loaded before their
// first objects, however many objects and kinds use it.
TEST_F(InteractionSpawningTest, AKindsEffectsLoadOnceBeforeItsFirstObject)
{
    auto pools = std::make_shared<RecordingPools>();
    Core::VT::SetEffectPoolManager(pools);
    LevelSpawner& spawner = MakeSpawner();
    ASSERT_EQ(Build(spawner, InteractionLevel()), "");
    EXPECT_THAT(pools->pools, ElementsAre("VP_vfx_vuva_shove_hit x2"));
    Core::VT::SetEffectPoolManager(static_cast<Core::IEffectPoolManager*>(nullptr));
}

// A host and two clients over the loopback each build the level with their own session: the same objects
// at the same cells, registered with the same keys and indices, each holding its own peer's session.
TEST_F(InteractionSpawningTest, AHostAndTwoClientsRegisterTheSameObjects)
{
    auto network = Platform::Net::LoopbackNetwork::Create({}, 5);
    Platform::Net::NetworkPrefabTable templates;
    std::vector<Platform::Net::NetworkRunner*> peers;
    std::vector<Platform::Task<Platform::Net::StartGameResult>> starts;
    for (auto mode :
         {Platform::Net::GameMode::Host, Platform::Net::GameMode::Client, Platform::Net::GameMode::Client})
    {
        auto& runner = GameObject::Create("Runner").AddComponent<Platform::Net::NetworkRunner>();
        Platform::Net::StartGameArgs args;
        args.Mode = mode;
        args.SessionName = "level";
        args.Templates = &templates;
        args.Transport = network->CreateTransport();
        starts.push_back(runner.StartGame(std::move(args)));
        peers.push_back(&runner);
        for (int i = 0; i < 600 && !starts.back().IsCompleted(); ++i)
        {
            Step(1);
        }
        ASSERT_TRUE(starts.back().IsCompleted());
        ASSERT_TRUE(runner.IsRunning());
    }
    std::vector<std::vector<std::string>> logs;
    std::vector<std::vector<std::string>> dumps;
    for (auto* peer : peers)
    {
        LevelSpawner& spawner = MakeSpawner();
        spawner.SetSession(peer);
        ASSERT_EQ(Build(spawner, InteractionLevel()), "");
        for (const auto& [cell, object] : spawner.InteractionsByGrid())
        {
            EXPECT_EQ(object->gameObject().GetComponent<KindDoubleBase>()->Runner, peer);
        }
        logs.push_back(managers->Log);
        dumps.push_back(Dump(spawner.gameObject()));
        managers->Log.clear();
        managers->Counts.clear();
        managers->RailCells.clear();
        Platform::Object::Destroy(spawner.gameObject());
        Step(1);
    }
    EXPECT_EQ(logs[1], logs[0]);
    EXPECT_EQ(logs[2], logs[0]);
    EXPECT_EQ(dumps[1], dumps[0]);
    EXPECT_EQ(dumps[2], dumps[0]);
    for (auto* peer : peers)
    {
        auto shutdown = peer->Shutdown();
        (void)shutdown;
    }
    Step(2);
}

} // namespace
} // namespace Vantrel::Engine::Testing
