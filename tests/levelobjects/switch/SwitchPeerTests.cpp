/*
 * Plays switches, pressure plates and blocker lines with a server and two clients, and checks that
 * the state of a group agrees between them. The Add helpers build one copy of an object per peer
 * and join it to that peer's group manager; RunRace then brings the match to the running phase.
 * From there a test usually moves a runner on the server, which presses or releases a group, and
 * steps until the clients' copies have followed. The clients lag behind the server by the link's
 * delay, so most checks across peers wait with a step limit instead of reading at once.
 */
#include "level/UserPressurePlateSave.h"
#include "level/UserSwitchSave.h"
#include "levelobjects/switch/GroupInteractionEvent.h"
#include "levelobjects/switch/GroupInteractionManager.h"
#include "levelobjects/switch/PressurePlate.h"
#include "levelobjects/switch/VTPathBlockerLine.h"
#include "levelobjects/switch/VTSwitchObject.h"
#include "platform/physics/SphereCollider.h"
#include "skills/effect/VTNetworkEffect.h"
#include "tests/levelobjects/support/AnimatorTrails.h"
#include "tests/levelobjects/support/EventRecorder.h"
#include "tests/levelobjects/support/LevelObjectPrefabLoad.h"
#include "tests/levelobjects/support/LevelObjectsFixture.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace LevelObjects;

// A networked effect that lies on a plate.
class LyingEffect final : public Platform::Cloneable<LyingEffect, VTNetworkEffect>
{
public:
    bool IsActivated() const override { return true; }
};

// Switches, plates and blocker lines on the match fixture: a dedicated server and two clients, every peer's
// copies built from the data prefabs and joined to its own group manager; the real runners touch them on
// the server.
class SwitchPeerTest : public LevelObjectsFixture
{
protected:
    // Turns durations in seconds into server ticks, and sizes the step limits of the longer waits.
    static constexpr int kTicksPerSecond = 60;

    void SetUp() override
    {
        LevelObjectsFixture::SetUp();
        // Returns after the managers object has been seen on every peer. Groups depends on that,
        // so objects can be added only afterwards.
        StartWithObjects(GameMode::Server, 2, 0);
        LoadLevelObjectPrefabs(
            {"levelobjects/Switch", "levelobjects/PressurePlate", "levelobjects/PathBlockerLine"});
    }

    // Finds the peer's own copy through the network id the peers share. The result is dereferenced
    // unchecked, so the managers must have been spawned first.
    GroupInteractionManager& Groups(NetworkRunner& runner)
    {
        return *On<GroupInteractionManager>(runner, _managersId);
    }

    // Hides the base fixture's At template within this class, which is why calls to that one are
    // written out as LevelObjectsFixture::At.
    static Platform::Vector3 At(float x) { return Platform::Vector3(x, 0.0f, 0.0f); }

    // The duration is in seconds and tells how long a touch keeps the group pressed. Position
    // comes from x alone; the key just finds the copies again.
    void AddSwitch(Cell key, float x, int group, float duration)
    {
        for (NetworkRunner* runner : Peers())
        {
            Platform::GameObject* object = Platform::PrefabRegistry::Instantiate("levelobjects/Switch");
            ASSERT_NE(object, nullptr);
            object->transform().SetPosition(At(x));
            auto& sw = *object->GetComponent<VTSwitchObject>();
            UserLevelEditor::UserSwitchSave save;
            save.GroupID = group;
            save.Duration = duration;
            sw.SetUserData(save);
            sw.SetRunner(runner);
            // The peers share one process, so each copy has to be joined to its own peer's
            // manager; with another peer's manager it would show that peer's state.
            sw.SetManager(Groups(*runner));
            _placed[runner][key] = object;
        }
    }

    // A plate has a group but no duration: it holds the group for as long as something lies on it.
    void AddPlate(Cell key, float x, int group)
    {
        for (NetworkRunner* runner : Peers())
        {
            Platform::GameObject* object =
                Platform::PrefabRegistry::Instantiate("levelobjects/PressurePlate");
            ASSERT_NE(object, nullptr);
            object->transform().SetPosition(At(x));
            auto& plate = *object->GetComponent<PressurePlate>();
            UserLevelEditor::UserPressurePlateSave save;
            save.GroupID = group;
            plate.SetUserData(save);
            plate.SetRunner(runner);
            plate.SetManager(Groups(*runner));
            _placed[runner][key] = object;
        }
    }

    // A line as the level builder makes it, high above the runners' way.
    void AddLine(Cell key, float x, int group, SignalType signal)
    {
        for (NetworkRunner* runner : Peers())
        {
            Platform::GameObject* object =
                Platform::PrefabRegistry::Instantiate("levelobjects/PathBlockerLine");
            ASSERT_NE(object, nullptr);
            auto& line = *object->GetComponent<VTPathBlockerLine>();
            line.SetRunner(runner);
            line.SetManager(Groups(*runner));
            object->transform().SetPosition(Platform::Vector3(x, 20.0f, 0.0f));
            // The end is given in the same coordinates as the line's position, so the position has
            // to be set first. A line at x 40 runs to 43 at the same height and comes out 3 long.
            line.SetConnection(group, signal, Platform::Vector3(x + 3.0f, 20.0f, 0.0f));
            // Leaves a line that was already registered with a single entry; with two, each signal
            // would reach it twice.
            Groups(*runner).RemoveReceiver(line);
            Groups(*runner).AddReceiver(group, line);
            _placed[runner][key] = object;
        }
    }

    // Stops at the first peer whose copy fails the test. A key that was never placed makes the map
    // lookup throw instead of returning false.
    template <class T> bool Everywhere(Cell key, const std::function<bool(T&)>& test)
    {
        for (NetworkRunner* runner : Peers())
        {
            if (!test(LevelObjectsFixture::At<T>(*runner, key)))
            {
                return false;
            }
        }
        return true;
    }
    // Reads the copies as they are now. Shortly after a press the clients may still show the old
    // state, so callers step until this holds.
    bool SwitchOnEverywhere(Cell key, bool on)
    {
        return Everywhere<VTSwitchObject>(key, [&](VTSwitchObject& s) { return s.IsOn() == on; });
    }
    bool BlockingEverywhere(Cell key, bool blocking)
    {
        return Everywhere<VTPathBlockerLine>(key, [&](VTPathBlockerLine& l)
                                             { return l.IsBlocking() == blocking; });
    }

    // Keys into the placed objects, not positions: kPlate is cell 2, 0 while the tests put the
    // plate at x 50.
    static constexpr Cell kSwitch{0, 0};
    static constexpr Cell kSecondSwitch{1, 0};
    static constexpr Cell kPlate{2, 0};
    static constexpr Cell kPositive{3, 0};
    static constexpr Cell kNegative{4, 0};
};

TEST_F(SwitchPeerTest, TouchingASwitchPressesItsGroupOnEveryPeerAndTheBeamsAnswerByTheirSignalType)
{
    AddSwitch(kSwitch, 40.0f, 1, 2.0f);
    AddLine(kPositive, 40.0f, 1, SignalType::Positive);
    AddLine(kNegative, 50.0f, 1, SignalType::Negative);
    RunRace();
    const std::vector<PlayerRef> players = HumanRefs();
    for (PlayerRef player : players)
    {
        MoveAway(player);
    }
    // Gives the moves and the first state of the group a few ticks to settle before the starting
    // state is checked.
    Step(5);
    EXPECT_TRUE(BlockingEverywhere(kPositive, true)) << "a Positive beam blocks from the start";
    EXPECT_TRUE(BlockingEverywhere(kNegative, false)) << "a Negative beam is open from the start";

    MoveTo(players[0], At(40.0f));
    ASSERT_GE(
        StepUntil([&] { return LevelObjectsFixture::At<VTSwitchObject>(*_server, kSwitch).IsOn(); }, 30), 0);
    // Taken as soon as the server's own switch is on, before the wait for the clients, so their
    // delay does not enter the measured duration.
    const std::int32_t pressed = _server->Tick().Raw;
    ASSERT_GE(StepUntil([&] { return SwitchOnEverywhere(kSwitch, true); }, 30), 0);
    // Checked without another wait: once a peer shows the switch on, its beams must have changed
    // as well.
    EXPECT_TRUE(BlockingEverywhere(kPositive, false));
    EXPECT_TRUE(BlockingEverywhere(kNegative, true));
    // The runner leaves well before the 2 seconds are over, so the release below happens with
    // nobody on the switch.
    MoveAway(players[0]);

    ASSERT_GE(StepUntil([&] { return !LevelObjectsFixture::At<VTSwitchObject>(*_server, kSwitch).IsOn(); },
                        3 * kTicksPerSecond),
              0);
    // Two seconds at 60 ticks are 120, so anything from 116 to 124 ticks passes.
    EXPECT_NEAR(_server->Tick().Raw - pressed, 2 * kTicksPerSecond, 4) << "released after its duration";
    ASSERT_GE(StepUntil([&] { return SwitchOnEverywhere(kSwitch, false); }, 30), 0);
    EXPECT_TRUE(BlockingEverywhere(kPositive, true));
    EXPECT_TRUE(BlockingEverywhere(kNegative, false));
}

// The controllers the prefabs name follow their group on every peer: the switch's bool "IsOpen", the plate's
// "IsOn" and each beam's trigger ("On" where it blocks), each write once per peer.
TEST_F(SwitchPeerTest, TheSwitchPlateAndBeamAnimatorsFollowTheirGroupOnEveryPeer)
{
    AddSwitch(kSwitch, 40.0f, 1, 1.0f);
    AddLine(kPositive, 40.0f, 1, SignalType::Positive);
    AddPlate(kPlate, 50.0f, 2);
    AddLine(kNegative, 50.0f, 2, SignalType::Negative);
    RunRace();
    const std::vector<PlayerRef> players = HumanRefs();
    for (PlayerRef player : players)
    {
        MoveAway(player);
    }
    Step(5);
    // Uses EXPECT because ASSERT returns without a value, which a lambda that returns a reference
    // cannot do.
    const auto animatorOf = [&](NetworkRunner& runner, Cell key, const char* object) -> Platform::Animator&
    {
        Platform::Transform* holder = _placed.at(&runner).at(key)->transform().Find(object);
        EXPECT_NE(holder, nullptr);
        auto* animator = holder->gameObject().GetComponent<Platform::Animator>();
        EXPECT_NE(animator, nullptr);
        return *animator;
    };
    AnimatorTrails switches({"Closed", "Open"});
    AnimatorTrails plates({"Off", "On"});
    AnimatorTrails positive({"Off", "On"});
    AnimatorTrails negative({"Off", "On"});
    for (NetworkRunner* runner : Peers())
    {
        switches.Add(*runner, animatorOf(*runner, kSwitch, "Model"));
        plates.Add(*runner, animatorOf(*runner, kPlate, "Model"));
        positive.Add(*runner, animatorOf(*runner, kPositive, "Model"));
        negative.Add(*runner, animatorOf(*runner, kNegative, "Model"));
    }
    // Samples all four trails on each step, even those it does not wait for, so that a change in
    // one of them during the wait is not missed. The count includes the state a trail starts with:
    // 2 means it changed once, 3 that it changed back.
    const auto stepUntil = [&](std::initializer_list<AnimatorTrails*> trails, std::size_t count, int frames)
    {
        return StepUntil(
            [&]
            {
                for (AnimatorTrails* each : {&switches, &plates, &positive, &negative})
                {
                    each->Sample();
                }
                return std::all_of(trails.begin(), trails.end(),
                                   [&](AnimatorTrails* each) { return each->AllReached(count); });
            },
            frames);
    };
    // The switch presses its group for a second; a runner stands on the plate and leaves it.
    MoveTo(players[0], At(40.0f));
    ASSERT_GE(stepUntil({&switches, &positive}, 2, 60), 0);
    MoveAway(players[0]);
    // The switch releases after 1 second; the limit of 3 leaves room for the link's delay.
    ASSERT_GE(stepUntil({&switches, &positive}, 3, 3 * kTicksPerSecond), 0);
    // The plate presses group 2, so this part must leave the switch and the Positive beam of group
    // 1 at the three states they have reached.
    MoveTo(players[1], At(50.0f));
    ASSERT_GE(stepUntil({&plates, &negative}, 2, 60), 0);
    MoveAway(players[1]);
    ASSERT_GE(stepUntil({&plates, &negative}, 3, 60), 0);
    using Trail = std::vector<std::string>;
    // The Positive beam starts On and runs opposite to its switch, while the Negative beam starts
    // Off and runs along with its plate.
    const std::pair<AnimatorTrails*, Trail> expected[] = {
        {&switches, {"Closed", "Open", "Closed"}},
        {&positive, {"On", "Off", "On"}},
        {&plates, {"Off", "On", "Off"}},
        {&negative, {"Off", "On", "Off"}},
    };
    for (const auto& [trails, states] : expected)
    {
        for (NetworkRunner* runner : Peers())
        {
            SCOPED_TRACE(runner == _server ? "server" : "client");
            EXPECT_EQ(trails->Of(*runner), states);
            // Starts at 1 because index 0 is the state found when recording began. Comparing the
            // writes with the server's catches a client that sets a parameter again for a change
            // it has already shown, which the list of states alone would not reveal.
            for (std::size_t i = 1; i < states.size(); ++i)
            {
                EXPECT_EQ(trails->WritesAt(*runner, i), trails->WritesAt(*_server, i)) << "state " << i;
            }
        }
    }
}

TEST_F(SwitchPeerTest, TwoSwitchesOfAGroupPressTogetherAndTheShorterDurationReleasesBoth)
{
    AddSwitch(kSwitch, 40.0f, 1, 3.0f);
    AddSwitch(kSecondSwitch, 46.0f, 1, 5.0f);
    RunRace();
    const std::vector<PlayerRef> players = HumanRefs();
    MoveAway(players[1]);
    // The runner touches the 5 second switch at 46, but the wait below watches the one at 40,
    // which can turn on only through the group.
    MoveTo(players[0], At(46.0f));
    ASSERT_GE(
        StepUntil([&] { return LevelObjectsFixture::At<VTSwitchObject>(*_server, kSwitch).IsOn(); }, 30), 0);
    const std::int32_t pressed = _server->Tick().Raw;
    ASSERT_GE(
        StepUntil(
            [&] { return SwitchOnEverywhere(kSwitch, true) && SwitchOnEverywhere(kSecondSwitch, true); }, 30),
        0);
    MoveAway(players[0]);
    // The limit of 6 seconds lies beyond both durations, so a group wrongly held for 5 seconds
    // fails on the tick count below instead of running out of steps.
    ASSERT_GE(StepUntil([&]
                        { return !LevelObjectsFixture::At<VTSwitchObject>(*_server, kSecondSwitch).IsOn(); },
                        6 * kTicksPerSecond),
              0);
    // The untouched switch ends the press after 180 ticks; the touched one alone would have held
    // it for 300.
    EXPECT_NEAR(_server->Tick().Raw - pressed, 3 * kTicksPerSecond, 4) << "the 3 s switch releases the group";
    EXPECT_FALSE(LevelObjectsFixture::At<VTSwitchObject>(*_server, kSwitch).IsOn());
}

TEST_F(SwitchPeerTest, AnEmptyPlateReleasesAGroupASwitchPressedAtItsNextCheck)
{
    AddSwitch(kSwitch, 40.0f, 1, 5.0f);
    AddPlate(kPlate, 50.0f, 1);
    RunRace();
    const std::vector<PlayerRef> players = HumanRefs();
    MoveAway(players[1]);
    // Created after the race has started and before the touch, so it records the press but not
    // what happened during the start.
    EventRecorder<GroupInteractionEvent> events;
    MoveTo(players[0], At(40.0f));
    // Waits for the press event and not for the switch to be on, because the plate may undo the
    // press before the step ends and the switch would then never be seen on.
    ASSERT_GE(StepUntil([&]
                        { return events.Count([](const GroupInteractionEvent& e) { return e.IsOn; }) > 0; },
                        30),
              0);
    // When the wait ends, the empty plate has already answered with one release, although the
    // switch asked for 5 seconds.
    EXPECT_EQ(events.Count([](const GroupInteractionEvent& e) { return !e.IsOn; }), 1);
    EXPECT_FALSE(LevelObjectsFixture::At<VTSwitchObject>(*_server, kSwitch).IsOn())
        << "the plate released the group at once";
    EXPECT_FALSE(LevelObjectsFixture::At<PressurePlate>(*_server, kPlate).IsOn());
}

TEST_F(SwitchPeerTest, ARunnerOnAPlateHoldsTheGroupPressedEvenWhenASwitchReleasesIt)
{
    AddSwitch(kSwitch, 40.0f, 1, 1.0f);
    AddPlate(kPlate, 50.0f, 1);
    AddLine(kPositive, 40.0f, 1, SignalType::Positive);
    RunRace();
    const std::vector<PlayerRef> players = HumanRefs();
    // The group is pressed by the plate first, so the later touch of the switch meets a group that
    // is already on.
    MoveTo(players[1], At(50.0f));
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      return Everywhere<PressurePlate>(kPlate, [](PressurePlate& p) { return p.IsOn(); }) &&
                             BlockingEverywhere(kPositive, false);
                  },
                  30),
              0);
    MoveTo(players[0], At(40.0f));
    Step(5);
    EventRecorder<GroupInteractionEvent> events;
    MoveAway(players[0]);
    // Three seconds are well past the switch's duration of 1, so its release has come and been
    // answered when the plate and the beam are checked.
    Step(3 * kTicksPerSecond);
    EXPECT_TRUE(LevelObjectsFixture::At<PressurePlate>(*_server, kPlate).IsOn());
    EXPECT_FALSE(LevelObjectsFixture::At<VTPathBlockerLine>(*_server, kPositive).IsBlocking())
        << "the occupied plate keeps the beam open";
    // The switch's release reaches the group, and the plate presses it again; a client whose copy of that
    // second press a lossy link resends may still show the release for a moment.
    EXPECT_GE(StepUntil([&] { return BlockingEverywhere(kPositive, false); }, 2 * kTicksPerSecond), 0)
        << "every peer shows the beam open again";

    // With this runner gone nothing holds the group any more, and the beam must block again on
    // every peer.
    MoveAway(players[1]);
    ASSERT_GE(StepUntil([&] { return BlockingEverywhere(kPositive, true); }, 30), 0) << "empty, it releases";
    EXPECT_TRUE(Everywhere<PressurePlate>(kPlate, [](PressurePlate& p) { return !p.IsOn(); }));
}

TEST_F(SwitchPeerTest, APlateHeldByANetworkedEffectIsReleasedOnceTheEffectIsDespawned)
{
    AddPlate(kPlate, 50.0f, 1);
    AddLine(kPositive, 40.0f, 1, SignalType::Positive);
    // The effect needs a collider, since that is what the plate is handed below when the contact
    // is reported.
    NetworkObject& shot =
        MakeTemplate<LyingEffect>("LyingEffect", [](Platform::GameObject& root)
                                  { root.AddComponent<Platform::SphereCollider>().SetIsTrigger(true); });
    RunRace();
    NetworkObject* effect = _server->Spawn(shot, At(50.0f));
    ASSERT_NE(effect, nullptr);
    Step(2);
    // The effect's volume reports itself on the plate (effects pass through the plates' triggers).
    auto& plate = LevelObjectsFixture::At<PressurePlate>(*_server, kPlate);
    // Reported to the server's copy alone; the clients' beams must open through the network.
    plate.OnTriggerEnter(*effect->GetComponent<Platform::Collider>());
    ASSERT_GE(StepUntil([&] { return BlockingEverywhere(kPositive, false); }, 30), 0)
        << "the effect presses the group";
    // A full second gives the plate many ticks in which it could wrongly let go of an effect that
    // is still there.
    Step(kTicksPerSecond);
    EXPECT_TRUE(plate.IsOn()) << "it stays pressed while the effect lies there";
    // The test reports no OnTriggerExit, so the plate has to notice by itself that the effect is
    // gone. A plate that relied on matching enters and exits would stay pressed.
    _server->Despawn(*effect);
    ASSERT_GE(StepUntil([&] { return BlockingEverywhere(kPositive, true); }, 30), 0)
        << "released with no exit reported";
    EXPECT_TRUE(plate.IsPlateEmpty());
}

TEST_F(SwitchPeerTest, ATouchOnAClientsCopyChangesNothingUntilTheServerSeesIt)
{
    AddSwitch(kSwitch, 40.0f, 1, 2.0f);
    RunRace();
    EventRecorder<GroupInteractionEvent> events;
    const std::vector<PlayerRef> players = HumanRefs();
    NetworkRunner* client = Peers().back();
    ASSERT_NE(client, _server);
    auto& copy = LevelObjectsFixture::At<VTSwitchObject>(*client, kSwitch);
    // Hands the server's runner straight to the client's copy, so the contact certainly arrives
    // and the copy itself has to ignore it. No step follows, so the checks below see the effect of
    // this call alone.
    copy.OnTriggerEnter(*RunnerOf(players[0]).GetComponentInChildren<Platform::Collider>(true));
    EXPECT_EQ(events.Count([](const GroupInteractionEvent&) { return true; }), 0);
    EXPECT_FALSE(copy.IsOn());
}

TEST_F(SwitchPeerTest, TheRoundResultReleasesAndDisablesEverythingWithoutClearingARunningSwitchTimer)
{
    // Four seconds are 240 ticks, more than the 30 and 120 steps the two waits below may take
    // together, so the timer is still running at the end.
    AddSwitch(kSwitch, 40.0f, 1, 4.0f);
    AddPlate(kPlate, 50.0f, 2);
    AddLine(kPositive, 40.0f, 1, SignalType::Positive);
    RunRace();
    const std::vector<PlayerRef> players = HumanRefs();
    // Both runners stay where they are when the round ends, so the switch and the plate have to
    // let go while still occupied.
    MoveTo(players[0], At(40.0f));
    MoveTo(players[1], At(50.0f));
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      return SwitchOnEverywhere(kSwitch, true) &&
                             Everywhere<PressurePlate>(kPlate, [](PressurePlate& p) { return p.IsOn(); });
                  },
                  30),
              0);
    // Set on the server only; the clients have to arrive at the same released and disabled state
    // through the network.
    Phases(*_server).ChangeState(GamePhase::RoundResult);
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      return Everywhere<VTSwitchObject>(kSwitch, [](VTSwitchObject& s)
                                                        { return !s.IsEnabled() && !s.IsOn(); }) &&
                             Everywhere<PressurePlate>(
                                 kPlate, [](PressurePlate& p)
                                 { return !p.IsEnabled() && !p.IsOn() && p.IsPlateEmpty(); }) &&
                             BlockingEverywhere(kPositive, true);
                  },
                  120),
              0);
    // The switch is off while its timer still runs, so a running timer must not be read as a
    // pressed switch.
    const VTSwitchObject& server = LevelObjectsFixture::At<VTSwitchObject>(*_server, kSwitch);
    EXPECT_TRUE(server.SwitchTimer().IsRunning()) << "a running release timer is left as it is";
}

} // namespace
} // namespace Vantrel::Engine::Testing
