/*
 * Windmills run in a stepped match, and their launches, warnings, pushes and effects are counted
 * in ticks. Build gives every peer a copy and files it under its cell, where the tests look it up
 * again. Pushes end in a recorder put in place of the boost starter, which the copies of all peers
 * share, so its totals also show whether a client pushed. Most tests build first and then run the
 * race, since the match phases switch the windmills on and off.
 */
#include "data/tables/DataManager.h"
#include "level/UserWindmillSave.h"
#include "levelobjects/windmill/Windmill.h"
#include "levelobjects/windmill/WindmillManager.h"
#include "levelobjects/windmill/WindmillTrigger.h"
#include "match/core/items/boost/IBoostStarter.h"
#include "platform/async/Routines.h"
#include "skills/heroes/SkillBuffList.h"
#include "tests/levelobjects/support/AnimatorTrails.h"
#include "tests/levelobjects/support/LevelObjectPrefabLoad.h"
#include "tests/levelobjects/support/LevelObjectsFixture.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using LevelObjects::Windmill;
using LevelObjects::WindmillManager;

// A boost is noted and not carried out, so a pushed runner stays where the test put it and can be
// pushed again by the next launch.
class RecordingBoosts final : public Item::IBoostStarter
{
public:
    struct Boost
    {
        PlayerRef player;
        Item::BoostKindType kind;
        Platform::Vector3 velocity;
        float angle;
    };
    void StartBoost(IAgent& agent, Item::BoostKindType kind, const Platform::Vector3& velocity,
                    float angle) override
    {
        started.push_back({agent.PlayerRef(), kind, velocity, angle});
    }
    int Of(PlayerRef player) const
    {
        return static_cast<int>(std::count_if(started.begin(), started.end(),
                                              [&](const Boost& b) { return b.player == player; }));
    }
    std::vector<Boost> started;
};

// Windmills on the match fixture: a dedicated server and two clients, each peer's copy built from the data
// prefab and joined to its own manager; the real runners stand in the wind area on the server.
class WindmillPeerTest : public LevelObjectsFixture
{
protected:
    static constexpr float kX = 40.0f;
    static constexpr int kTicksPerSecond = 60;

    void SetUp() override
    {
        // The fixture is set up and the match started before the prefab is loaded and before a
        // test builds windmills, since Build goes through the peers and their managers.
        LevelObjectsFixture::SetUp();
        StartWithObjects(GameMode::Server, 2, 0);
        LoadLevelObjectPrefabs({"levelobjects/Windmill"});
    }

    // The same cell and position are used on every peer, so the copies can be compared. Several
    // windmills in one test need different keys, as a second one under the same key replaces the
    // first entry.
    void Build(const UserLevelEditor::UserWindmillSave& save, Cell key = {0, 0}, float x = kX)
    {
        for (NetworkRunner* runner : Peers())
        {
            Platform::GameObject* object = Platform::PrefabRegistry::Instantiate("levelobjects/Windmill");
            ASSERT_NE(object, nullptr);
            object->transform().SetPosition(Platform::Vector3(x, 0.0f, 0.0f));
            Windmill& windmill = *object->GetComponent<Windmill>();
            windmill.SetUserData(save);
            windmill.SetRunner(runner);
            windmill.SetManager(*On<WindmillManager>(*runner, _managersId));
            _placed[runner][key] = object;
        }
    }

    Windmill& Mill(NetworkRunner& runner, Cell key = {0, 0}) { return At<Windmill>(runner, key); }

    // Into the wind area of the windmill at x facing 0 degrees (the area lies on its −x side).
    void IntoArea(PlayerRef player, float x = kX) { MoveTo(player, Platform::Vector3(x - 2.0f, 0.0f, 0.0f)); }

    // Looks at the windmill in cell {0, 0} and stops at the first peer that fails the test, so a
    // test should not count on being called for every peer.
    bool Everywhere(const std::function<bool(Windmill&)>& test)
    {
        for (NetworkRunner* runner : Peers())
        {
            if (!test(Mill(*runner)))
            {
                return false;
            }
        }
        return true;
    }

    // The expected buffs are read from the skill's data, so a change of that table does not break
    // the test. The durations are dropped, as just the ids are compared.
    static std::vector<std::int32_t> WindmillBuffs()
    {
        std::vector<std::int32_t> ids;
        for (const auto& [id, seconds] : SkillBuffList::Read(
                 Data::DataManager::Instance().GetSkillLevelData(30004, 1), SkillBuffList::Target))
        {
            (void)seconds;
            ids.push_back(id);
        }
        return ids;
    }

    RecordingBoosts _boosts;
    // Declared after the recorder because it takes its address; members are destroyed in reverse,
    // so the instance goes before the recorder it points to.
    ScopedInstance<Item::IBoostStarter> _boostsInstance{&_boosts};
};

TEST_F(WindmillPeerTest, WithTheDefaultsEveryPeerLaunchesSixAndAHalfSecondsIntoTheRaceAndThenEvery6_5s)
{
    Build(UserLevelEditor::UserWindmillSave{});
    LoadAndStart();
    ASSERT_GE(StepUntil([&] { return Mill(*_server).IsEnabled(); }, 60 * 30), 0);
    // Ticks count from the moment the windmill is enabled, which leaves loading and countdown out
    // of the measured times.
    const std::int32_t start = _server->Tick().Raw;
    std::vector<std::int32_t> warnings, launches;
    bool wasLaunching = false;
    int launched = 0;
    // A cycle is 300 ticks of pause and 90 of warning, 390 together. The run ends at 810, after
    // the second launch at 780 and well before a third warning at 1080.
    while (_server->Tick().Raw - start < 2 * 390 + 30)
    {
        Step(1);
        Windmill& mill = Mill(*_server);
        // A warning is noted on the tick where the launching state turns on, so its 90 ticks give
        // one entry.
        if (mill.IsLaunching() && !wasLaunching)
        {
            warnings.push_back(_server->Tick().Raw - start);
        }
        if (mill.Launches() != launched)
        {
            launches.push_back(_server->Tick().Raw - start);
        }
        wasLaunching = mill.IsLaunching();
        launched = mill.Launches();
    }
    ASSERT_EQ(launches.size(), 2u);
    ASSERT_EQ(warnings.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
    {
        EXPECT_NEAR(warnings[i], 300 + 390 * static_cast<int>(i), 2) << "the warning after the 5 s pause";
        EXPECT_NEAR(launches[i], 390 * static_cast<int>(i + 1), 2) << "the launch 1.5 s after it";
    }
    EXPECT_TRUE(Everywhere([](Windmill& w) { return w.Launches() == 2; }))
        << "every peer shows the launches itself";
    EXPECT_TRUE(_boosts.started.empty()) << "an empty wind area pushes nobody";
}

TEST_F(WindmillPeerTest, OnlyTheServerPushesTheRunnersInTheAreaWithItsVelocityAndTheSkillsBuffs)
{
    UserLevelEditor::UserWindmillSave save;
    save.DelayLoop = 1.0f;
    save.DelayLaunch = 0.5f;
    Build(save);
    RunRace();
    const std::vector<PlayerRef> players = HumanRefs();
    // The runner stands 2 units to the −x side of the windmill, where the area lies at 0 degrees,
    // and the push of −28 points further that way.
    IntoArea(players[0]);
    MoveAway(players[1]);
    ASSERT_GE(StepUntil([&] { return Mill(*_server).Launches() == 1; }, 4 * kTicksPerSecond), 0);
    // The recorder hears the copies of all three peers, so a client that pushed as well would make
    // this 2 or 3.
    ASSERT_EQ(_boosts.Of(players[0]), 1) << "one push for one launch, none from the clients' copies";
    EXPECT_EQ(_boosts.Of(players[1]), 0);
    const RecordingBoosts::Boost& boost = _boosts.started.front();
    EXPECT_EQ(boost.kind, Item::BoostKindType::SmallBoost);
    EXPECT_NEAR(boost.velocity.x, -28.0f, 1e-4f);
    EXPECT_NEAR(boost.velocity.y, 0.0f, 1e-4f);
    EXPECT_EQ(boost.angle, 0.0f);
    const std::vector<std::int32_t> buffs = WindmillBuffs();
    ASSERT_FALSE(buffs.empty());
    for (std::int32_t buff : buffs)
    {
        EXPECT_EQ(_statusEffects.Count(buff, &RunnerOf(players[0])), 1);
    }
    EXPECT_EQ(Mill(*_server).ListedRunners(), 1u);
    for (NetworkRunner* runner : Peers())
    {
        if (runner != _server)
        {
            EXPECT_EQ(Mill(*runner).ListedRunners(), 0u) << "clients list nobody";
        }
    }

    ASSERT_GE(StepUntil([&] { return Mill(*_server).Launches() == 2; }, 4 * kTicksPerSecond), 0);
    EXPECT_EQ(_boosts.Of(players[0]), 2) << "a runner that stays is pushed by every launch";
    MoveAway(players[0]);
    // Leaving is noticed some steps after the move, so the list has to be empty before the third
    // launch is awaited; otherwise that launch could still find the runner.
    ASSERT_GE(StepUntil([&] { return Mill(*_server).ListedRunners() == 0; }, 30), 0);
    ASSERT_GE(StepUntil([&] { return Mill(*_server).Launches() == 3; }, 4 * kTicksPerSecond), 0);
    EXPECT_EQ(_boosts.Of(players[0]), 2) << "gone from the area, no more pushes";
}

TEST_F(WindmillPeerTest, ARunnerComingInWhileTheLaunchEffectShowsIsPushedAtOnceWithEveryoneStillThere)
{
    UserLevelEditor::UserWindmillSave save;
    // The next launch comes 2.5 s, or 150 ticks, after the first. The checks below take about 100
    // at most (10, 20, 60 and 10), so no push they see can come from a second launch.
    save.DelayLoop = 2.0f;
    save.DelayLaunch = 0.5f;
    Build(save);
    RunRace();
    const std::vector<PlayerRef> players = HumanRefs();
    IntoArea(players[0]);
    MoveAway(players[1]);
    ASSERT_GE(StepUntil([&] { return Mill(*_server).Launches() == 1; }, 4 * kTicksPerSecond), 0);
    ASSERT_EQ(_boosts.Of(players[0]), 1);
    Step(10);
    // The effect must still be showing as the late runner comes in, or the wait below would test
    // the ordinary launch.
    ASSERT_TRUE(Mill(*_server).IsEffectShown());
    IntoArea(players[1]);
    ASSERT_GE(StepUntil([&] { return _boosts.Of(players[1]) == 1; }, 20), 0) << "the late runner is pushed";
    EXPECT_EQ(_boosts.Of(players[0]), 2) << "and so is the one pushed before";
    EXPECT_EQ(Mill(*_server).Launches(), 1) << "without another launch";

    // Once the effect is gone a runner coming in waits for the next launch.
    MoveAway(players[1]);
    ASSERT_GE(StepUntil([&] { return !Mill(*_server).IsEffectShown(); }, 60), 0);
    // Moving the runner out and in again makes a new entry, now without the effect, and the total
    // must stay as it is for both players.
    const std::size_t before = _boosts.started.size();
    IntoArea(players[1]);
    Step(10);
    EXPECT_EQ(_boosts.started.size(), before);
}

TEST_F(WindmillPeerTest, ATriggerModeWindmillLaunchesOncePerWarningHoweverOftenItsTriggerFires)
{
    UserLevelEditor::UserWindmillSave save;
    save.IsTriggerAction = true;
    save.DelayLaunch = 1.0f;
    Build(save);
    RunRace();
    Step(3 * kTicksPerSecond);
    EXPECT_TRUE(
        Everywhere([](Windmill& w) { return w.IsEnabled() && !w.IsLaunching() && w.Launches() == 0; }))
        << "no loop in trigger mode";

    // No trigger area is built here, so OnTrigger is called on every peer's copy directly, as a
    // firing that reached all of them would do.
    auto fire = [&]
    {
        for (NetworkRunner* runner : Peers())
        {
            Mill(*runner).OnTrigger();
        }
    };
    fire();
    EXPECT_TRUE(Everywhere([](Windmill& w) { return w.IsLaunching(); }));
    // The warning lasts 60 ticks and the trigger fires again at 10, 20, 30, 40 and 50, always
    // within it. The two seconds waited afterwards show that none of these firings was saved up
    // for a later launch.
    for (int i = 0; i < 5; ++i)
    {
        Step(10);
        fire();
    }
    ASSERT_GE(StepUntil([&] { return Everywhere([](Windmill& w) { return w.Launches() == 1; }); }, 60), 0);
    Step(2 * kTicksPerSecond);
    EXPECT_TRUE(Everywhere([](Windmill& w) { return w.Launches() == 1 && !w.IsLaunching(); }));
    // With the warning over the same trigger starts a new one, which has 90 steps for its 60
    // ticks.
    fire();
    ASSERT_GE(StepUntil([&] { return Everywhere([](Windmill& w) { return w.Launches() == 2; }); }, 90), 0);
}

TEST_F(WindmillPeerTest, AtTheRoundResultTheWindmillsStopAndABlinkingAreaStaysShownUntilTheNextLaunch)
{
    UserLevelEditor::UserWindmillSave save;
    save.DelayLoop = 1.0f;
    // A warning of 180 ticks leaves about 170 to go when the phase changes, so the stop falls
    // clearly inside the blink.
    save.DelayLaunch = 3.0f;
    Build(save);
    RunRace();
    ASSERT_GE(StepUntil([&] { return Mill(*_server).IsLaunching(); }, 2 * kTicksPerSecond), 0);
    Step(10);
    ASSERT_TRUE(Mill(*_server).Trigger()->IsBlinking());

    // The phase is changed on the server alone; the clients follow through the network, hence the
    // wait until every copy is disabled.
    Phases(*_server).ChangeState(GamePhase::RoundResult);
    ASSERT_GE(StepUntil([&] { return Everywhere([](Windmill& w) { return !w.IsEnabled(); }); }, 120), 0);
    EXPECT_TRUE(Everywhere([](Windmill& w) { return !w.IsLaunching() && w.Trigger()->IsVisualShown(); }))
        << "the warning's area stays shown";
    EXPECT_TRUE(Mill(*_server).Trigger()->IsBlinking()) << "a reset lets the blink finish";
    // These 240 ticks outlast what was left of the warning. A launch that had not been called off
    // would show in the count by now, and the blink has had time to run out.
    Step(4 * kTicksPerSecond);
    EXPECT_TRUE(Everywhere([](Windmill& w) { return w.Launches() == 0 && w.Trigger()->IsVisualShown(); }));
    EXPECT_FALSE(Mill(*_server).Trigger()->IsBlinking());
}

TEST_F(WindmillPeerTest, TheBlinkAndTheLaunchEffectEndWithTheWindmill)
{
    struct Case
    {
        const char* name;
        bool duringLaunchEffect;
    };
    const Case cases[] = {{"blink", false}, {"launch effect", true}};
    int key = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Cell cell{key, 0};
        UserLevelEditor::UserWindmillSave save;
        save.DelayLoop = 0.5f;
        save.DelayLaunch = 1.0f;
        // Each case has its own cell and place, at x = 40 and then 60, and the cell is taken
        // before the key moves on.
        Build(save, cell, kX + 20.0f * static_cast<float>(key));
        ++key;
        for (NetworkRunner* runner : Peers())
        {
            // The race is never run in this test, so the windmills are switched on by hand on
            // every peer.
            At<Windmill>(*runner, cell).EnableWindmill();
        }
        Windmill& mill = At<Windmill>(*_server, cell);
        ASSERT_GE(StepUntil([&] { return c.duringLaunchEffect ? mill.IsEffectShown() : mill.IsLaunching(); },
                            3 * kTicksPerSecond),
                  0);
        Step(2);
        // The handles are copied out before the windmill is destroyed, because mill must not be
        // used after that. One of the two may be idle, so just the one the case is about has to be
        // running.
        const Platform::RoutineHandle blink = mill.Trigger()->BlinkRoutine();
        const Platform::RoutineHandle effect = mill.EffectRoutine();
        const Platform::RoutineHandle running = c.duringLaunchEffect ? effect : blink;
        ASSERT_TRUE(Platform::IsRoutineRunning(running));
        for (NetworkRunner* runner : Peers())
        {
            Platform::Object::Destroy(At<Windmill>(*runner, cell).gameObject());
            // The entry goes with the object, so that no later lookup by cell finds a destroyed
            // windmill.
            _placed[runner].erase(cell);
        }
        Step(2);
        EXPECT_FALSE(Platform::IsRoutineRunning(blink));
        EXPECT_FALSE(Platform::IsRoutineRunning(effect));
        EXPECT_EQ(On<WindmillManager>(*_server, _managersId)->Count(), 0) << "the manager forgets it";
    }
}

TEST_F(WindmillPeerTest, ARunnerThatDiesLeavesTheAreaAndTheLastDeathOfTheLevelRestartsTheLoop)
{
    UserLevelEditor::UserWindmillSave save;
    save.DelayLoop = 2.0f;
    save.DelayLaunch = 0.5f;
    Build(save);
    RunRace();
    const std::vector<PlayerRef> players = HumanRefs();
    IntoArea(players[0]);
    ASSERT_GE(StepUntil([&] { return Mill(*_server).ListedRunners() == 1; }, 30), 0);
    // The event is raised without moving or killing the runner, which still stands in the area. So
    // the list must drop it because of the event, and at once, without a step in between.
    PlatformObjectEvent::Trigger(PlatformObjectEvent::E::Dead, players[0]);
    EXPECT_EQ(Mill(*_server).ListedRunners(), 0u);

    // One of the loop's two seconds goes by before the restart. A loop that simply went on would
    // warn within about 60 ticks, while one that begins anew needs 120, which is what the last
    // check tells apart.
    Step(kTicksPerSecond);
    PlatformObjectEvent::Trigger(PlatformObjectEvent::E::AllDead, PlayerRef());
    const std::int32_t restart = _server->Tick().Raw;
    EXPECT_TRUE(Everywhere([](Windmill& w) { return w.IsEnabled() && !w.IsLaunching(); }));
    ASSERT_GE(StepUntil([&] { return Mill(*_server).IsLaunching(); }, 3 * kTicksPerSecond), 0);
    EXPECT_NEAR(_server->Tick().Raw - restart, 2 * kTicksPerSecond, 2) << "the loop counts from the restart";
}

// The fan's controller, which the prefab names, blows on every peer as the windmill is set up for the race
// and at each launch, each trigger once per peer.
TEST_F(WindmillPeerTest, TheFanBlowsOnEveryPeerAtTheStartAndAtEachLaunch)
{
    Build(UserLevelEditor::UserWindmillSave{});
    // The trails are set up before the match starts, so the fan's first Idle is in them.
    AnimatorTrails trails({"Idle", "On"});
    for (NetworkRunner* runner : Peers())
    {
        Platform::Transform* fan = _placed.at(runner).at(Cell{0, 0})->transform().Find("Fan");
        ASSERT_NE(fan, nullptr);
        auto* animator = fan->gameObject().GetComponent<Platform::Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->Controller(), nullptr);
        trails.Add(*runner, *animator);
    }
    LoadAndStart();
    // The first On comes from the start of the race and the second from the first launch, with a
    // return to Idle after each.
    const std::vector<std::string> expected{"Idle", "On", "Idle", "On", "Idle"};
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      // Sampling sits in the condition because that is evaluated as the match is
                      // stepped. It comes before the && so that it is not skipped while a peer is
                      // still behind.
                      trails.Sample();
                      return trails.AllReached(expected.size()) &&
                             Everywhere([](Windmill& w) { return w.Launches() == 1; });
                  },
                  60 * 60),
              0);
    for (NetworkRunner* runner : Peers())
    {
        SCOPED_TRACE(runner == _server ? "server" : "client");
        const std::vector<std::string>& trail = trails.Of(*runner);
        ASSERT_GE(trail.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(trail.begin(), trail.begin() + 5), expected);
        // State 0 is left out, as no trigger leads to it. From there on a client must match the
        // server's count state by state.
        for (std::size_t i = 1; i < expected.size(); ++i)
        {
            EXPECT_EQ(trails.WritesAt(*runner, i), trails.WritesAt(*_server, i)) << "state " << i;
        }
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
