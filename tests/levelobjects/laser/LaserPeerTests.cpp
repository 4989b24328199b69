/*
 * Tests a laser level object inside a running match, with a server and its clients stepped
 * together in one process. The fixture starts the match, gives every peer its own copy of the
 * laser, and lets each test read statuses, aims and beams from any copy. The server's copy decides
 * when to warn, fire and cool down, and the clients' copies follow what it relays, so client
 * checks allow for a delay. The match tests call Start first, then Build, and RunRace where the
 * laser has to run. Two plain tests check the aim and the rounding without a match.
 */
#include "level/UserLaserSave.h"
#include "levelobjects/laser/LaserEffect.h"
#include "levelobjects/laser/LaserEffectManager.h"
#include "match/core/modes/IGameModeManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "tests/levelobjects/support/LevelObjectPrefabLoad.h"
#include "tests/levelobjects/support/LevelObjectsFixture.h"

#include <cmath>
#include <map>
#include <optional>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace LevelObjects;
using Status = LaserEffect::LaserStatusType;

// The expected aim is (sin angle, cos angle, 0), so 0 degrees points up and growing angles turn
// toward +x.
TEST(LaserAim, TheStartAngleTurnsTheAimClockwiseFromUp)
{
    struct Case
    {
        float angle;
        Platform::Vector3 aim;
    };
    // The case of 90 degrees settles the direction of turning: clockwise gives (1, 0), the other
    // way would give (-1, 0). At 45 degrees both components are the square root of one half.
    const Case cases[] = {{0.0f, {0.0f, 1.0f, 0.0f}},
                          {90.0f, {1.0f, 0.0f, 0.0f}},
                          {180.0f, {0.0f, -1.0f, 0.0f}},
                          {270.0f, {-1.0f, 0.0f, 0.0f}},
                          {45.0f, {0.70710678f, 0.70710678f, 0.0f}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.angle);
        const Platform::Vector3 aim = LaserEffect::StartDirection(c.angle);
        EXPECT_NEAR(aim.x, c.aim.x, 1e-5f);
        EXPECT_NEAR(aim.y, c.aim.y, 1e-5f);
        EXPECT_NEAR(aim.z, 0.0f, 1e-5f);
    }
}

TEST(LaserAim, RelayedValuesAreRoundedToAThousandth)
{
    // The cases tell rounding from cutting off: 0.1236 is 123.6 thousandths and becomes 0.124,
    // where cutting off would give 0.123. The last one carries over into the whole number, from
    // 119.9996 to 120.
    const std::pair<float, float> cases[] = {
        {0.12345f, 0.123f}, {0.1236f, 0.124f}, {-0.70710678f, -0.707f}, {1.0f, 1.0f}, {119.9996f, 120.0f}};
    for (const auto& [value, rounded] : cases)
    {
        SCOPED_TRACE(value);
        EXPECT_FLOAT_EQ(LaserEffectManager::Quantise(value), rounded);
    }
    // The vector overload rounds each component by itself and does not normalise afterwards, so a
    // diagonal aim comes back as (0.707, -0.707), slightly shorter than one.
    const Platform::Vector3 v =
        LaserEffectManager::Quantise(Platform::Vector3(0.70710678f, -0.70710678f, 0.0004f));
    EXPECT_FLOAT_EQ(v.x, 0.707f);
    EXPECT_FLOAT_EQ(v.y, -0.707f);
    EXPECT_FLOAT_EQ(v.z, 0.0f);
}

// Lasers on the match fixture: a dedicated server and clients, every peer's copy built from the data prefab
// and registered with its own manager; real runners on Bullet stand in the beam's way on the server.
class LaserPeerTest : public LevelObjectsFixture
{
protected:
    // Turns the seconds of the laser's settings into ticks. It also sizes step counts, which takes
    // one step of the fixture as about one server tick.
    static constexpr int kTicksPerSecond = 60;
    // Lasers and walls are centred at this height. A wall is 3 high and so covers y from -0.5 to
    // 2.5, which keeps a level beam well inside it.
    static constexpr float kY = 1.0f;

    // Must run before Build, because it loads the prefab that Build instantiates. The mode goes
    // into both the level data and the match, and the two have to agree.
    void Start(int clients = 2, Data::ModeType mode = Data::ModeType::TimeAttack)
    {
        // The level's mode is the match's: a crown-chaser level spawns its crown, which the introduction
        // waits for.
        levelData = MatchLevelFile::FlatRun();
        levelData->ModeType = mode;
        shippedRunners = true;
        StartWithObjects(GameMode::Server, clients, 0, mode);
        LoadLevelObjectPrefabs({"levelobjects/Laser"});
    }

    // Places one laser per peer at the same spot and under the same cell. A failed ASSERT leaves
    // only this helper, not the calling test, which then goes on without the remaining copies.
    void Build(Cell cell, float x, const UserLevelEditor::UserLaserSave& record)
    {
        for (NetworkRunner* runner : Peers())
        {
            Platform::GameObject* object = Platform::PrefabRegistry::Instantiate("levelobjects/Laser");
            ASSERT_NE(object, nullptr);
            object->transform().SetPosition(Platform::Vector3(x, kY, 0.0f));
            auto& laser = *object->GetComponent<LaserEffect>();
            // Works on a copy so that the caller's record stays as it was. Register is given no
            // cell, so the grid has to be in the laser's data before that call.
            UserLevelEditor::UserLaserSave save = record;
            save.Grid = UserLevelEditor::Grid(cell.x, cell.y);
            laser.SetUserData(save);
            laser.SetRunner(runner);
            ASSERT_TRUE(Lasers(*runner).Register(laser));
            _placed[runner][cell] = object;
        }
    }

    // With the defaults the sight line stands still and there is no start delay. The interval
    // fields keep the record's own defaults, and tests of the speed steps set them afterwards.
    static UserLevelEditor::UserLaserSave Record(float startAngle, float length = 6.0f, float speed = 0.0f,
                                                 float startDelay = 0.0f)
    {
        UserLevelEditor::UserLaserSave save;
        save.StartAngle = startAngle;
        save.LaserLength = length;
        save.LineOfSightRotateSpeed = speed;
        save.StartTime = startDelay;
        return save;
    }

    // The box is 1 wide and centred on the given point, so a beam coming from the left stops half
    // a unit earlier: a wall at x 44 is hit at 43.5.
    static Platform::GameObject& Wall(const Platform::Vector3& at)
    {
        Platform::GameObject& wall = Platform::GameObject::Create("Wall");
        wall.SetLayer(Platform::LayerMask::NameToLayer("Ground"));
        wall.transform().SetPosition(at);
        wall.AddComponent<Platform::BoxCollider>().SetSize(Platform::Vector3(1.0f, 3.0f, 3.0f));
        return wall;
    }

    // The runners are on the layer "Player", as the shipped runner is.
    void RunnersOnPlayerLayer()
    {
        const int layer = Platform::LayerMask::NameToLayer("Player");
        for (IAgent* agent : AgentManager::AllAgents())
        {
            agent->AgentGameObject().SetLayer(layer);
        }
    }

    // Moves the shipped runner with its movement controller's teleport on the state authority, as the game's
    // teleports do, and waits until every peer's copy stands there (its client's prediction takes the
    // server's place rather than pulling the runner back).
    void Place(PlayerRef player, const Platform::Vector3& at)
    {
        MoveTo(player, at);
        const Platform::Net::NetworkId id = RunnerOf(player).Object()->Id();
        // Waits at most one second of steps. Only x is compared, to within 0.05, and a peer that
        // has no copy yet counts as not there, so the wait goes on.
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          for (NetworkRunner* runner : Peers())
                          {
                              const auto* copy = On<VTNetworkObjectController>(*runner, id);
                              if (copy == nullptr || std::abs(copy->transform().Position().x - at.x) > 0.05f)
                              {
                                  return false;
                              }
                          }
                          return true;
                      },
                      kTicksPerSecond),
                  0)
            << "the runner of " << player.ToString() << " did not stay at x " << at.x;
    }

    // The lookup's result is dereferenced at once, so this may be called only when the managers'
    // object exists on that peer.
    LaserEffectManager& Lasers(NetworkRunner& runner) { return *On<LaserEffectManager>(runner, _managersId); }
    LaserEffect& Laser(NetworkRunner& runner, Cell cell) { return At<LaserEffect>(runner, cell); }

    // Holds only at a moment when server and clients agree. Clients change status later than the
    // server, so tests poll this with StepUntil instead of asking once.
    bool StatusEverywhere(Cell cell, Status status)
    {
        for (NetworkRunner* runner : Peers())
        {
            if (Laser(*runner, cell).Status() != status)
            {
                return false;
            }
        }
        return true;
    }
    // Every peer's laser aims the same way.
    bool AimsAlike(Cell cell)
    {
        const Platform::Vector3 aim = Laser(*_server, cell).Aim();
        for (NetworkRunner* runner : Peers())
        {
            if (!(Laser(*runner, cell).Aim() == aim))
            {
                return false;
            }
        }
        return true;
    }
    // Server ticks until the laser of the server reaches the status.
    int TicksUntil(Cell cell, Status status, int maxSeconds = 10)
    {
        // The result is a difference of server ticks, not the number of steps taken, and -1 means
        // the status did not come within maxSeconds.
        const std::int32_t start = _server->Tick().Raw;
        if (StepUntil([&] { return Laser(*_server, cell).Status() == status; },
                      maxSeconds * kTicksPerSecond) < 0)
        {
            return -1;
        }
        return _server->Tick().Raw - start;
    }

    static constexpr Cell kLaser{0, 0};
};

TEST_F(LaserPeerTest, ASightHitWarnsFiresAndCoolsDownOnTheConfiguredTimesWithEveryPeerAimingAlike)
{
    Start();
    // The laser stands at x 40, points right and reaches to 46, so the wall's near face at 43.5
    // lies in its sight as soon as the start delay of one second is over.
    Build(kLaser, 40.0f, Record(90.0f, 6.0f, 0.0f, 1.0f));
    Wall(Platform::Vector3(44.0f, kY, 0.0f));
    const LaserEffect& server = Laser(*_server, kLaser);
    RunRace();
    for (PlayerRef player : HumanRefs())
    {
        // With the runners out of the way, the wall is what the sight line and the beam are meant
        // to meet.
        MoveAway(player);
    }
    // The three times are read first because the tick counts further down are built on them: 1 + 2
    // + 1 seconds make a full cycle of 4.
    EXPECT_FLOAT_EQ(server.LaunchDelay(), 1.0f) << "laser_launch_delay of the content set";
    EXPECT_FLOAT_EQ(server.LaunchTime(), 2.0f) << "laser_launch_time";
    EXPECT_FLOAT_EQ(server.AfterLaunchDelay(), 1.0f) << "laser_after_launch_delay";

    // Every peer's statuses as they change, with the server's tick and the aim.
    struct Change
    {
        Status status;
        std::int32_t tick;
        Platform::Vector3 aim;
    };
    std::map<NetworkRunner*, std::vector<Change>> changes;
    bool beamChecked = false;
    const std::int32_t start = _server->Tick().Raw;
    // Eight seconds hold the start delay of 1, a full cycle of 4, and enough of the next sweep to
    // see a second warning.
    while (_server->Tick().Raw - start < 8 * kTicksPerSecond)
    {
        Step(1);
        for (NetworkRunner* runner : Peers())
        {
            const LaserEffect& copy = Laser(*runner, kLaser);
            std::vector<Change>& seen = changes[runner];
            // Adds an entry only when the status differs from the last one, so the list holds
            // transitions and each aim is the one seen at the change. Clients' entries also carry
            // the server's tick, which puts all peers on one clock.
            if (seen.empty() || seen.back().status != copy.Status())
            {
                seen.push_back({copy.Status(), _server->Tick().Raw, copy.Aim()});
            }
            // Looks at the beam ten ticks after the change to Launch, when it is fully up. The
            // exact comparison makes this one look per firing and peer, and beamChecked later
            // proves that at least one took place.
            if (copy.Status() == Status::Launch && _server->Tick().Raw - seen.back().tick == 10)
            {
                beamChecked = true;
                EXPECT_TRUE(copy.IsBeamShown());
                EXPECT_FALSE(copy.Sight()->Enabled()) << "the sight line is off while firing";
                EXPECT_TRUE(copy.IsHitEffectShown());
                EXPECT_NEAR(copy.LaserHitPosition().x, 43.5f, 1e-3f) << "the beam stops at the wall";
            }
            if (copy.Status() == Status::BeforeLaunch)
            {
                // The blinking may start one step after the status, so the very tick at which the
                // warning was first seen is let through.
                EXPECT_TRUE(copy.Sight()->IsBlinking() || _server->Tick().Raw == seen.back().tick);
            }
        }
    }
    EXPECT_TRUE(beamChecked);
    const std::vector<Change>& own = changes[_server];
    // Start, FindTarget, then warning, firing, cooling, and the next sweep at once sees the wall again.
    ASSERT_GE(own.size(), 6u);
    const Status cycle[] = {Status::FindTarget, Status::BeforeLaunch, Status::Launch, Status::AfterLaunch,
                            Status::FindTarget};
    // The list may open with WaitingStart, so the cycle is compared from the first FindTarget on.
    // The check after the loop keeps the index first + 4 inside the list.
    std::size_t first = 0;
    while (first < own.size() && own[first].status != Status::FindTarget)
    {
        ++first;
    }
    ASSERT_LE(first + 5, own.size());
    for (std::size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(own[first + i].status, cycle[i]) << i;
    }
    // Each duration is the gap between two neighbouring entries: a warning seen at tick 300 and a
    // launch seen at 360 give 60 ticks, or one second. One tick either way is allowed.
    EXPECT_NEAR(own[first + 2].tick - own[first + 1].tick, 1 * kTicksPerSecond, 1) << "the warning time";
    EXPECT_NEAR(own[first + 3].tick - own[first + 2].tick, 2 * kTicksPerSecond, 1) << "the firing time";
    EXPECT_NEAR(own[first + 4].tick - own[first + 3].tick, 1 * kTicksPerSecond, 1) << "the cool-down time";
    for (NetworkRunner* runner : Peers())
    {
        if (runner == _server)
        {
            continue;
        }
        // A client follows the relayed calls: the same statuses a network delay later, each with the
        // server's aim as it was sent.
        std::vector<Status> statuses;
        for (const Change& change : changes[runner])
        {
            statuses.push_back(change.status);
            if (change.status == Status::BeforeLaunch || change.status == Status::Launch ||
                change.status == Status::AfterLaunch)
            {
                // Rounding a value that is already rounded leaves it unchanged, so equality here
                // shows that the aim had been rounded before it reached this copy.
                EXPECT_EQ(change.aim, LaserEffectManager::Quantise(change.aim)) << "the relayed aim";
            }
        }
        // The relayed warning, firing and cool-down, in that order. Its own search may not show: the
        // relayed warning can come before the client's start delay has run out.
        auto from = statuses.begin();
        // Starts at 1 to leave out the client's own search. Each find goes on from the previous
        // match, which enforces the order but lets other statuses stand between. Once one is
        // missing, the later ones fail too.
        for (std::size_t i = 1; i < 4; ++i)
        {
            from = std::find(from, statuses.end(), cycle[i]);
            EXPECT_NE(from, statuses.end()) << "status " << static_cast<int>(cycle[i]);
        }
    }
    EXPECT_EQ(own[first + 1].aim, LaserEffectManager::Quantise(own[first + 1].aim))
        << "the server aims with the value it sent";
}

TEST_F(LaserPeerTest, TheSweepTurnsClockwiseAndAMissedSweepNeverFires)
{
    Start();
    // With a length of 2 and no wall, the sight line has nothing to touch while it turns away from
    // straight up.
    Build(kLaser, 40.0f, Record(0.0f, 2.0f, 90.0f));
    RunRace();
    ASSERT_GE(StepUntil([&] { return StatusEverywhere(kLaser, Status::FindTarget); }, 60), 0);
    const Platform::Vector3 before = Laser(*_server, kLaser).Aim();
    Step(kTicksPerSecond / 2);
    const Platform::Vector3 after = Laser(*_server, kLaser).Aim();
    EXPECT_GT(after.x, before.x) << "from up toward the right";
    // This is the z part of the cross product of the two aims, negative for a clockwise turn when
    // y points up. From (0, 1) to (0.707, 0.707) it is 0 * 0.707 - 1 * 0.707 = -0.707.
    EXPECT_LT(before.x * after.y - before.y * after.x, 0.0f) << "clockwise";
    EXPECT_EQ(Laser(*_server, kLaser).Status(), Status::FindTarget) << "nothing within reach";
}

TEST_F(LaserPeerTest, ASightTouchWhileWarningFiringOrCoolingDoesNotRestartTheWarning)
{
    Start();
    Build(kLaser, 40.0f, Record(90.0f, 6.0f));
    Wall(Platform::Vector3(44.0f, kY, 0.0f));
    RunRace();
    LaserEffect& laser = Laser(*_server, kLaser);
    ASSERT_GE(TicksUntil(kLaser, Status::BeforeLaunch), 0);
    // Taken once, at the first warning, so that the final check spans the whole cycle and a second
    // warning in between would show as extra time.
    const std::int32_t warned = _server->Tick().Raw;
    for (Status status : {Status::BeforeLaunch, Status::Launch, Status::AfterLaunch})
    {
        SCOPED_TRACE(static_cast<int>(status));
        ASSERT_GE(TicksUntil(kLaser, status), 0);
        // Reports a touch directly, in addition to those the wall causes. In Launch or
        // AfterLaunch, a touch that started a new warning would show at once as a changed status.
        laser.OnHitLineOfSight();
        EXPECT_EQ(laser.Status(), status);
    }
    ASSERT_GE(TicksUntil(kLaser, Status::FindTarget), 0);
    // 1 + 2 + 1 seconds are 240 ticks. The four ticks of slack cover the changes of status along
    // the way.
    EXPECT_NEAR(_server->Tick().Raw - warned, 4 * kTicksPerSecond, 4)
        << "one warning, one firing, one cool-down";
}

// One row of the kill rules: the mode that the rules answer, how many agents are registered while
// the beam fires, and whether the runner in the beam must die.
struct KillCase
{
    Data::ModeType mode;
    int agents;
    bool kills;
};

// The mode rules as they are, but for the mode they answer. No match of mode Goal can be played (the rules
// refuse its levels), so its case runs a time attack whose rules answer Goal while the beam fires.
class RulesAnsweringMode final : public IGameModeManager
{
public:
    // Takes the place of the global rules for as long as it lives. It holds them by reference, so
    // they must outlive it.
    RulesAnsweringMode(IGameModeManager& rules, Data::ModeType mode) : _rules(rules), _mode(mode)
    {
        SetInstance(this);
    }
    // Puts the real rules back. In the test the wrapper is a local of the test body, so this
    // happens before the fixture is torn down.
    ~RulesAnsweringMode() override { SetInstance(&_rules); }
    // A copy would reset the global instance when it is destroyed, while the first wrapper is
    // still meant to answer, so copying is ruled out.
    RulesAnsweringMode(const RulesAnsweringMode&) = delete;
    RulesAnsweringMode& operator=(const RulesAnsweringMode&) = delete;

    Data::ModeType Mode() const override { return _mode; }
    // Deaths and spawns go on to the real rules, so the match runs as usual and only the answer to
    // Mode differs.
    void OnPlayerDead(PlayerRef player) override { _rules.OnPlayerDead(player); }
    void ProcessHeroSpawn(PlayerRef player) override { _rules.ProcessHeroSpawn(player); }

private:
    IGameModeManager& _rules;
    Data::ModeType _mode;
};

class LaserKillTest : public LaserPeerTest, public ::testing::WithParamInterface<KillCase>
{
};

TEST_P(LaserKillTest, TheBeamKillsPerModeExceptTheLastAgentOfAMainOrFallingSkyMatch)
{
    const KillCase c = GetParam();
    const bool playable = c.mode != Data::ModeType::Goal;
    Start(2, playable ? c.mode : Data::ModeType::TimeAttack);
    Build(kLaser, 40.0f, Record(90.0f, 6.0f));
    // The wall's face is at 45.5, still within the laser's reach but behind the runner placed at
    // 43. A hit short of 43.5 can therefore only come from the runner.
    Wall(Platform::Vector3(46.0f, kY, 0.0f));
    RunRace();
    ASSERT_NE(IGameModeManager::Instance(), nullptr);
    std::optional<RulesAnsweringMode> rules;
    if (!playable)
    {
        rules.emplace(*IGameModeManager::Instance(), c.mode);
    }
    ASSERT_EQ(IGameModeManager::Instance()->Mode(), c.mode);
    RunnersOnPlayerLayer();
    const std::vector<PlayerRef> players = HumanRefs();
    for (PlayerRef player : players)
    {
        MoveAway(player);
    }
    Place(players[0], Platform::Vector3(43.0f, 0.0f, 0.0f));
    ASSERT_GE(TicksUntil(kLaser, Status::Launch), 0);
    // While the beam fires the other runner is gone from the registry of agents when only one is to be left.
    IAgent* other = &RunnerOf(players[1]);
    if (c.agents == 1)
    {
        // Taken out only once the beam is on, so the match has run with both agents until then.
        // The runner itself stays in the match, and its pointer can still be asked whether it is
        // dead.
        AgentManager::Remove(other);
    }
    // A kill gets up to 20 steps. Where none is expected the condition should stay false, so this
    // just lets the beam work for 2 steps, and the result of the wait is not needed in either
    // case.
    StepUntil([&] { return Laser(*_server, kLaser).Kills() > 0; }, c.kills ? 20 : 2);
    const bool firing = Laser(*_server, kLaser).Status() == Status::Launch;
    EXPECT_EQ(RunnerOf(players[0]).IsDead(), c.kills) << "the runner in the beam, on the server";
    EXPECT_FALSE(other->IsDead()) << "the runner out of the beam";
    const Platform::Vector3 hit = Laser(*_server, kLaser).LaserHitPosition();
    if (c.agents == 1)
    {
        AgentManager::Add(other);
    }
    EXPECT_EQ(Laser(*_server, kLaser).Kills() > 0, c.kills);
    // Without these two checks, a beam that was off or had missed the runner would also pass as a
    // case without a kill.
    if (!c.kills)
    {
        EXPECT_TRUE(firing) << "the beam was on";
        EXPECT_LT(hit.x, 43.5f) << "and on the runner";
    }
    for (NetworkRunner* runner : Peers())
    {
        if (runner != _server)
        {
            EXPECT_EQ(Laser(*runner, kLaser).Kills(), 0) << "clients kill nobody";
        }
    }
}

// Main and FallingSky appear with one and with two agents because only there does the number
// change the outcome. The other three modes kill in both cases.
INSTANTIATE_TEST_SUITE_P(
    Modes, LaserKillTest,
    ::testing::Values(KillCase{Data::ModeType::Main, 1, false},
                      KillCase{Data::ModeType::FallingSky, 1, false}, KillCase{Data::ModeType::Main, 2, true},
                      KillCase{Data::ModeType::FallingSky, 2, true},
                      KillCase{Data::ModeType::TimeAttack, 1, true},
                      KillCase{Data::ModeType::TimeAttack, 2, true}, KillCase{Data::ModeType::Goal, 1, true},
                      KillCase{Data::ModeType::Goal, 2, true}, KillCase{Data::ModeType::CrownChaser, 1, true},
                      KillCase{Data::ModeType::CrownChaser, 2, true}));

TEST_F(LaserPeerTest, SpeedStepsComeAtTheRoundsStartAndThenEachIntervalUpToTheCeiling)
{
    struct Case
    {
        float speed;
        float step;
        float interval;
        std::vector<float> speeds;
    };
    // The first step comes at the start of the round, so 100 with step 10 gives 110, then 120, and
    // the next one would pass the ceiling. A step that would overshoot is dropped, not cut to fit:
    // 118 + 5 is 123, so 118 stays. An interval of 0 means no steps at all. The last case steps
    // every second and so gains two steps, or 10, between samples.
    const Case cases[] = {
        {100.0f, 10.0f, 2.0f, {110.0f, 120.0f, 120.0f}},
        {118.0f, 5.0f, 2.0f, {118.0f, 118.0f, 118.0f}},
        {10.0f, 5.0f, 0.0f, {10.0f, 10.0f, 10.0f}},
        {10.0f, 5.0f, 1.0f, {15.0f, 25.0f, 35.0f}},
    };
    Start();
    int key = 0;
    for (const Case& c : cases)
    {
        // The start delay of 30 seconds outlasts all samples, which shows that the speed steps
        // count from the start of the round and not from the first sweep.
        UserLevelEditor::UserLaserSave save = Record(0.0f, 0.5f, c.speed, 30.0f);
        save.IntervalStep = c.step;
        save.IntervalTime = c.interval;
        Build(Cell{key, 0}, 40.0f + 10.0f * static_cast<float>(key), save);
        ++key;
    }
    RunRace();
    for (int sample = 0; sample < 3; ++sample)
    {
        if (sample > 0)
        {
            Step(2 * kTicksPerSecond);
        }
        // The extra quarter second gives the clients time to hear of a step. The samples fall at
        // about 0.25, 2.5 and 4.75 seconds, clear of the whole seconds at which steps are due.
        Step(kTicksPerSecond / 4);
        for (int i = 0; i < key; ++i)
        {
            SCOPED_TRACE(i);
            SCOPED_TRACE(sample);
            for (NetworkRunner* runner : Peers())
            {
                EXPECT_FLOAT_EQ(Laser(*runner, Cell{i, 0}).RotateSpeed(), cases[i].speeds[sample]);
            }
        }
    }
}

TEST_F(LaserPeerTest, AfterTheRoundResultNoBeamAndTheStartAimAndTheNextRoundWaitsItsStartDelay)
{
    Start();
    UserLevelEditor::UserLaserSave save = Record(90.0f, 6.0f, 30.0f, 1.0f);
    // The step at the start of the round raises the speed from 30 to 40, so a return to 30 can be
    // told apart. The next step is 50 seconds away and does not interfere.
    save.IntervalTime = 50.0f;
    save.IntervalStep = 10.0f;
    Build(kLaser, 40.0f, save);
    Wall(Platform::Vector3(44.0f, kY, 0.0f));
    RunRace();
    ASSERT_GE(TicksUntil(kLaser, Status::Launch), 0);
    // The round ends while the beam is on, so there is something to switch off. Only the server's
    // phase is changed here, and the clients have to follow it.
    Phases(*_server).ChangeState(GamePhase::RoundResult);
    ASSERT_GE(StepUntil([&] { return StatusEverywhere(kLaser, Status::WaitingStart); }, 120), 0);
    Step(2);
    for (NetworkRunner* runner : Peers())
    {
        const LaserEffect& copy = Laser(*runner, kLaser);
        EXPECT_FALSE(copy.IsBeamShown());
        EXPECT_FALSE(copy.IsHitEffectShown());
        EXPECT_NEAR(copy.Aim().x, 1.0f, 1e-5f);
        EXPECT_FLOAT_EQ(copy.RotateSpeed(), 30.0f) << "the speed is back to the record's";
    }
}

TEST_F(LaserPeerTest, ASecondLaserOnACellIsNotRegisteredAndACallForAnEmptyCellIsIgnored)
{
    Start();
    Build(kLaser, 40.0f, Record(0.0f));
    // Built by hand because Build asserts that registering succeeds, and here it has to be
    // refused.
    Platform::GameObject* second = Platform::PrefabRegistry::Instantiate("levelobjects/Laser");
    auto& other = *second->GetComponent<LaserEffect>();
    UserLevelEditor::UserLaserSave save = Record(180.0f);
    save.Grid = UserLevelEditor::Grid(kLaser.x, kLaser.y);
    other.SetUserData(save);
    other.SetRunner(_server);
    EXPECT_FALSE(Lasers(*_server).Register(other));
    EXPECT_EQ(Lasers(*_server).Find(kLaser), &Laser(*_server, kLaser));

    const Status before = Laser(*_server, kLaser).Status();
    // Calls the handlers directly for a cell that holds no laser. They must return without
    // touching the laser on the other cell.
    Lasers(*_server).OnLaunch(Cell{7, 7}, Platform::Vector3(1.0f, 0.0f, 0.0f));
    Lasers(*_server).OnChangeRotateSpeed(Cell{7, 7}, 50.0f);
    EXPECT_EQ(Laser(*_server, kLaser).Status(), before);
    EXPECT_EQ(other.Status(), Status::WaitingStart);
}

} // namespace
} // namespace Vantrel::Engine::Testing
