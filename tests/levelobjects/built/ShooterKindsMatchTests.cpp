// The shooter kinds on the match fixture with their level built from a level file by the real level
// builder: a flat run of tiles holding a switch with a path-blocker line, a windmill and a laser, the
// level-object managers spawned by the dedicated server, the runners of two clients on Bullet moved onto the
// objects on the server.

#include "app/startup/StartupPrefabs.h"
#include "data/tables/DataManager.h"
#include "data/tables/ProjectileShooterData.h"
#include "levelobjects/laser/LaserEffect.h"
#include "levelobjects/managers/LevelObjectPrefabs.h"
#include "levelobjects/registry/ProjectileShooterPreload.h"
#include "levelobjects/shooter/ProjectileShooterManager.h"
#include "levelobjects/switch/GroupInteractionManager.h"
#include "levelobjects/switch/VTPathBlockerLine.h"
#include "levelobjects/switch/VTSwitchObject.h"
#include "levelobjects/windmill/Windmill.h"
#include "match/core/items/boost/IBoostStarter.h"
#include "platform/physics/LayerMask.h"
#include "tests/support/match/MatchFixture.h"

#include <filesystem>
#include <set>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace LevelObjects;
using UserLevelEditor::Grid;

// Takes the place of the boost starter while a test runs and only writes down what it is asked to
// do. No boost is applied, so a pushed runner is not moved by it and the test can read the
// requested velocity directly.
class CountingBoosts final : public Item::IBoostStarter
{
public:
    void StartBoost(IAgent& agent, Item::BoostKindType, const Platform::Vector3& velocity, float) override
    {
        pushed.emplace_back(agent.PlayerRef(), velocity);
    }
    // One entry per call in call order, so front() is the first push and a runner pushed
    // repeatedly appears repeatedly.
    std::vector<std::pair<PlayerRef, Platform::Vector3>> pushed;
};

// SetUp brings a server and two clients to the running phase with the level built and the runners
// parked away from its objects. Each test then moves a runner onto one object with Move(), using
// CentreOf() for the place and At() to reach the built component, and steps until the object
// reacts.
class ShooterKindsMatch : public MatchFixture
{
protected:
    // Turns seconds into the tick counts that Step and StepUntil take: 3 * kTicksPerSecond is 180
    // ticks.
    static constexpr int kTicksPerSecond = 60;

    void SetUp() override
    {
        MatchFixture::SetUp();
        levelData = MatchLevelFile::FlatRun();
        // Group 3 ties this switch to the path blocker at (26, 0) below, the start of the line.
        levelData->SwitchSaves = std::vector<UserLevelEditor::UserSwitchSave>(1);
        (*levelData->SwitchSaves)[0].Grid = Grid(20, 0);
        (*levelData->SwitchSaves)[0].GroupID = 3;
        (*levelData->SwitchSaves)[0].Duration = 2.0f;
        levelData->PathBlockerSaves = std::vector<UserLevelEditor::UserPathBlockerSave>(2);
        (*levelData->PathBlockerSaves)[0].Grid = Grid(26, 0);
        (*levelData->PathBlockerSaves)[0].GroupID = 3;
        (*levelData->PathBlockerSaves)[1].Grid = Grid(26, 4);
        levelData->PathBlockerConnections = std::vector<UserLevelEditor::PathBlockerConnection>(1);
        (*levelData->PathBlockerConnections)[0].StartGrid = Grid(26, 0);
        (*levelData->PathBlockerConnections)[0].EndGrid = Grid(26, 4);
        // The first windmill runs on its own loop, with delays of 1.0 and 0.5 seconds. The second
        // waits for a trigger and is appended before index 1 is used, as the vector starts with
        // one element.
        levelData->WindmillSaves = std::vector<UserLevelEditor::UserWindmillSave>(1);
        (*levelData->WindmillSaves)[0].Grid = Grid(50, 0);
        (*levelData->WindmillSaves)[0].DelayLoop = 1.0f;
        (*levelData->WindmillSaves)[0].DelayLaunch = 0.5f;
        (*levelData->WindmillSaves).emplace_back();
        (*levelData->WindmillSaves)[1].Grid = Grid(66, 0);
        (*levelData->WindmillSaves)[1].IsTriggerAction = true;
        (*levelData->WindmillSaves)[1].TriggerID = 5;
        // Shares id 5 with the second windmill, which stands six cells further on; the id is what
        // links them.
        levelData->TriggerAreaSaves = std::vector<UserLevelEditor::UserTriggerAreaSave>(1);
        (*levelData->TriggerAreaSaves)[0].Grid = Grid(60, 0);
        (*levelData->TriggerAreaSaves)[0].TriggerID = 5;
        levelData->LaserSaves = std::vector<UserLevelEditor::UserLaserSave>(1);
        (*levelData->LaserSaves)[0].Grid = Grid(80, 0);
        (*levelData->LaserSaves)[0].StartAngle = 90.0f;
        (*levelData->LaserSaves)[0].LaserLength = 6.0f;
        // Holds the level back until BuildLevel() is called below, once the managers exist.
        deferLevelBuild = true;
        // Runners the test places where it wants them (the shipped runner follows its client's inputs).
        standInRunners = true;
        StartMatch(GameMode::Server, 2, 0, Data::ModeType::Main);
        NetworkObject& managers = LevelObjectPrefabs::RegisterManagers(
            _templates, VANTREL_CONTENT_DIR, Engine::StartupPrefabs::ComponentClasses());
        NetworkObject* spawned = _server->Spawn(managers);
        ASSERT_NE(spawned, nullptr);
        const Platform::Net::NetworkId id = spawned->Id();
        // The spawn reaches the clients some ticks after the server. StepUntil gives a negative
        // result when its condition is never met, hence the comparison with 0 here and in the
        // tests.
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          for (NetworkRunner* runner : Peers())
                          {
                              // One component stands for the whole managers object: it is looked
                              // up by the same network id on each peer and is null until that peer
                              // has its copy.
                              if (On<GroupInteractionManager>(*runner, id) == nullptr)
                              {
                                  return false;
                              }
                          }
                          return true;
                      }),
                  0);
        // The built objects register with the managers, so this has to follow the wait above.
        BuildLevel();
        LoadAndStart();
        ASSERT_GE(StepUntilEntered(GamePhase::Running, 60 * 30), 0);
        // Parks both runners at x 2, well short of the first object at cell 20, so nothing is
        // touched before a test asks for it.
        for (PlayerRef player : HumanRefs())
        {
            // On the layer the shipped runner stands on, which lasers see.
            RunnerOf(player).gameObject().SetLayer(Platform::LayerMask::NameToLayer("Player"));
            Move(player, Platform::Vector3(2.0f, 0.0f, 0.0f));
        }
        Step(5);
    }

    // Throws instead of asserting because it returns a reference and ASSERT macros need a void
    // function; the test framework reports the exception as a failure. An empty cell and an object
    // of another kind end the same way.
    template <class T> T& At(Grid cell)
    {
        Platform::Transform* object = _level.Spawner->FindInteraction(cell);
        if (object == nullptr || object->gameObject().GetComponent<T>() == nullptr)
        {
            throw std::runtime_error("nothing of the kind at the cell");
        }
        return *object->gameObject().GetComponent<T>();
    }

    // The cast yields null both for a missing agent and for one of another type, so both are
    // reported as no runner.
    VTNetworkObjectController& RunnerOf(PlayerRef player)
    {
        auto* agent = dynamic_cast<VTNetworkObjectController*>(AgentManager::Get(player));
        if (agent == nullptr)
        {
            throw std::runtime_error("no runner for " + player.ToString());
        }
        return *agent;
    }
    // Teleports through the network character controller and adds 0.05 to the height, so a target
    // of (2, 0, 0) places the runner at (2, 0.05, 0), just above the surface.
    void Move(PlayerRef player, const Platform::Vector3& to)
    {
        RunnerOf(player).NetworkCC()->Teleport(to + Platform::Vector3(0.0f, 0.05f, 0.0f));
    }
    Platform::Vector3 CentreOf(Grid cell) const { return _level.Spawner->GetInteractionCenter(cell); }

    // The level has a single connection, so the first line found is the one meant; the loop never
    // reaches a second round.
    VTPathBlockerLine& Line()
    {
        for (VTPathBlockerLine* line : Platform::Object::FindObjectsOfType<VTPathBlockerLine>())
        {
            return *line;
        }
        throw std::runtime_error("no path-blocker line was built");
    }

    // Declared before the instance that points to it: members are destroyed in reverse order, so
    // the registration ends while this object still exists.
    CountingBoosts _boosts;
    ScopedInstance<Item::IBoostStarter> _boostsInstance{&_boosts};
};

TEST_F(ShooterKindsMatch, ARunnerOnTheSwitchOpensTheBuiltLineUntilTheSwitchReleasesIt)
{
    VTPathBlockerLine& line = Line();
    EXPECT_TRUE(line.IsBlocking()) << "a Positive line blocks while its group is released";
    const std::vector<PlayerRef> players = HumanRefs();
    // The centre lowered by half a unit, plus the 0.05 from Move(), leaves the runner 0.45 below
    // the cell's centre. The other tests place their runners the same way.
    Move(players[0], CentreOf(Grid(20, 0)) - Platform::Vector3(0.0f, 0.5f, 0.0f));
    ASSERT_GE(StepUntil([&] { return At<VTSwitchObject>(Grid(20, 0)).IsOn(); }, 30), 0);
    // Checked without another step: the line has to be open by the time the switch is seen to be
    // on.
    EXPECT_FALSE(line.IsBlocking());
    Move(players[0], Platform::Vector3(2.0f, 0.0f, 0.0f));
    // The switch's Duration is 2 seconds, or 120 ticks, so a limit of 180 leaves a second to
    // spare.
    ASSERT_GE(StepUntil([&] { return line.IsBlocking(); }, 3 * kTicksPerSecond), 0);
}

TEST_F(ShooterKindsMatch, TheBuiltWindmillPushesARunnerStandingInItsWindArea)
{
    Windmill& windmill = At<Windmill>(Grid(50, 0));
    ASSERT_TRUE(windmill.IsEnabled());
    const std::vector<PlayerRef> players = HumanRefs();
    Move(players[0], CentreOf(Grid(48, 0)) - Platform::Vector3(0.0f, 0.5f, 0.0f));
    // The two delays add up to 1.5 seconds, or 90 ticks, which fits the 180 allowed.
    ASSERT_GE(StepUntil([&] { return !_boosts.pushed.empty(); }, 3 * kTicksPerSecond), 0);
    EXPECT_EQ(_boosts.pushed.front().first, players[0]);
    // The runner stands two cells on the lower-x side of the windmill, and the negative sign says
    // the wind carries it further that way.
    EXPECT_NEAR(_boosts.pushed.front().second.x, -28.0f, 1e-3f);
}

TEST_F(ShooterKindsMatch, ATriggerModeWindmillWarnsWhenARunnerEntersTheTriggerAreaOfItsId)
{
    Windmill& windmill = At<Windmill>(Grid(66, 0));
    ASSERT_TRUE(windmill.IsTriggerAction());
    // Twice the 1.5 seconds of the looping windmill's delays, with both runners still parked
    // outside the trigger area.
    Step(3 * kTicksPerSecond);
    EXPECT_FALSE(windmill.IsLaunching()) << "no loop in trigger mode";
    const std::vector<PlayerRef> players = HumanRefs();
    Move(players[0], CentreOf(Grid(60, 0)) - Platform::Vector3(0.0f, 0.5f, 0.0f));
    ASSERT_GE(StepUntil([&] { return windmill.IsLaunching(); }, 60), 0);
    // The warning comes first and the launch is counted later, so the count gets its own wait of
    // up to 120 ticks.
    ASSERT_GE(StepUntil([&] { return windmill.Launches() == 1; }, 2 * kTicksPerSecond), 0);
}

TEST_F(ShooterKindsMatch, TheBuiltLaserKillsTheRunnerItsSightLineFinds)
{
    LaserEffect& laser = At<LaserEffect>(Grid(80, 0));
    const std::vector<PlayerRef> players = HumanRefs();
    // Three cells along positive x from the laser, the direction its StartAngle of 90 degrees
    // gives.
    Move(players[0], CentreOf(Grid(83, 0)) - Platform::Vector3(0.0f, 0.5f, 0.0f));
    ASSERT_GE(StepUntil([&] { return laser.Kills() > 0; }, 6 * kTicksPerSecond), 0)
        << "the laser's status: " << static_cast<int>(laser.Status());
}

// The official level with projectile shooters, built on a dedicated server and two clients from the shipped
// content: every shooter is built with its projectile's body and panel materials and registers with its
// peer's manager, and when the race runs the server's shooters start firing while the clients' copies,
// which never fire, stay off.
class OfficialShooterLevelMatch : public MatchFixture
{
};

TEST_F(OfficialShooterLevelMatch, EmberWorksShootersTakeTheirMaterialsAndOnlyTheServersStartWithTheRace)
{
    levelData = MatchLevelFile::Read(std::filesystem::path(VANTREL_BUILT_LEVELS) / "ember_works.km");
    // Stops here when the list is absent or empty; the loops below would otherwise check nothing,
    // or dereference an empty optional.
    ASSERT_TRUE(levelData->ProjectileShooterSaves && !levelData->ProjectileShooterSaves->empty());
    const int shooters = static_cast<int>(levelData->ProjectileShooterSaves->size());
    levelObjectManagers = true;
    StartMatch(GameMode::Server, 2, 0, Data::ModeType::Main);
    // A failed ASSERT inside StartMatch only leaves that function, so the test has to look for it
    // before using the level.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(_level.Spawner, nullptr);

    // Shooters may share a projectile; the set has each id's materials checked once.
    std::set<std::int32_t> projectiles;
    for (const UserLevelEditor::UserProjectileShooterSave& save : *levelData->ProjectileShooterSaves)
    {
        projectiles.insert(save.ProjectileID);
    }
    const ProjectileShooterPreload& assets = _level.Spawner->ShooterAssets();
    for (const std::int32_t id : projectiles)
    {
        SCOPED_TRACE("projectile " + std::to_string(id));
        // Find returns a pointer to an owning pointer, and either may be null, so both are tested
        // before the row is read.
        const auto* row = Data::DataManager::Instance().ProjectileShooterData().Find(id);
        ASSERT_TRUE(row != nullptr && *row);
        ASSERT_NE(assets.BodyMaterial(id), nullptr);
        ASSERT_NE(assets.PanelMaterial(id), nullptr);
        // The table's path carries the "material/" prefix and the loaded material's name does not,
        // so it is put back for the comparison.
        EXPECT_EQ("material/" + assets.BodyMaterial(id)->Name(), (*row)->MaterialBodyPath);
        EXPECT_EQ("material/" + assets.PanelMaterial(id)->Name(), (*row)->MaterialPanelPath);
    }

    // The same shooters seen from two peers: the server's manager and that of the first client.
    ProjectileShooterManager& served = LevelObjectManager<ProjectileShooterManager>(*_server);
    ProjectileShooterManager& seen = LevelObjectManager<ProjectileShooterManager>(*_clients.front());
    ASSERT_EQ(served.Count(), shooters);
    ASSERT_EQ(seen.Count(), shooters);
    for (int i = 0; i < shooters; ++i)
    {
        EXPECT_FALSE(served.Find(i)->IsSpawnEnabled()) << "shooter " << i << " before the race";
    }

    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running, 60 * 30), 0);
    // Leaves the server's shooters two ticks to react to the phase change.
    Step(2);
    for (int i = 0; i < shooters; ++i)
    {
        SCOPED_TRACE("shooter " + std::to_string(i));
        EXPECT_TRUE(served.Find(i)->IsSpawnEnabled());
        EXPECT_FALSE(seen.Find(i)->IsSpawnEnabled());
        EXPECT_EQ(seen.Find(i)->Shots(), 0);
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
