// Trigger areas and tutorial triggers in a match of real runners on Bullet over the lossy loopback: the
// areas placed on every peer as the level builder places them and added to their managers, receivers
// registered on every peer.

#include "levelobjects/trigger/ITriggerEventReceiver.h"
#include "levelobjects/trigger/TriggerArea.h"
#include "levelobjects/trigger/TriggerManager.h"
#include "levelobjects/trigger/TutorialTrigger.h"
#include "levelobjects/trigger/TutorialTriggerEvent.h"
#include "levelobjects/trigger/TutorialTriggerManager.h"
#include "tests/levelobjects/area/AreasFixture.h"

#include <map>
#include <memory>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace LevelObjects;
using Platform::Vector3;

// The count rises before the callback runs, so a callback already sees its own firing counted.
// With onTrigger left empty the receiver simply counts.
class CountingReceiver final : public ITriggerEventReceiver
{
public:
    void OnTrigger() override
    {
        ++count;
        if (onTrigger)
        {
            onTrigger();
        }
    }
    int count = 0;
    std::function<void()> onTrigger;
};

// The listener is on the bus from its construction to its destruction, so it hears just the events
// raised in that span and the bus keeps no reference to a local that has gone.
class TutorialAnnouncements final : public Platform::EventListener<TutorialTriggerEvent>
{
public:
    TutorialAnnouncements() { Platform::EventBus::Register<TutorialTriggerEvent>(*this); }
    ~TutorialAnnouncements() override { Platform::EventBus::Unregister<TutorialTriggerEvent>(*this); }
    void OnEvent(const TutorialTriggerEvent& event) override
    {
        heard.emplace_back(event.TriggerID, event.TriggerNumber);
    }
    std::vector<std::pair<int, int>> heard;
};

// The parameter is the authority the match runs under. TEST_P bodies read it with GetParam(); a
// TEST_F on this fixture has no parameter and must name its mode itself.
class TriggerPeerTest : public AreasFixture, public ::testing::WithParamInterface<GameMode>
{
protected:
    TriggerManager& Triggers(NetworkRunner& runner) { return *On<TriggerManager>(runner, _managersId); }

    void PlaceTriggerArea(Cell key, int id, float duration, int width = 1, int height = 1)
    {
        // The callback gets a peer's own copy along with that peer's runner, so the area joins the
        // manager of the same peer and never that of another one.
        PlaceArea<TriggerArea>("levelobjects/TriggerArea", key, PlaceOf(key),
                               [&](TriggerArea& area, NetworkRunner& runner)
                               {
                                   UserLevelEditor::UserTriggerAreaSave save;
                                   save.TriggerID = id;
                                   save.Duration = duration;
                                   save.Width = width;
                                   save.Height = height;
                                   area.SetUserData(save);
                                   area.SetRunner(&runner);
                                   Triggers(runner).AddTriggerArea(area);
                               });
    }

    // A receiver of the id on every peer.
    std::map<NetworkRunner*, std::unique_ptr<CountingReceiver>> Receive(int id)
    {
        std::map<NetworkRunner*, std::unique_ptr<CountingReceiver>> receivers;
        for (NetworkRunner* runner : Peers())
        {
            receivers[runner] = std::make_unique<CountingReceiver>();
            // The manager gets a reference to a receiver on the heap, whose address stays the same
            // when the map is returned. The caller has to keep the map for as long as the area may
            // fire.
            Triggers(*runner).AddReceiver(id, *receivers[runner]);
        }
        return receivers;
    }

    // The comparison is exact, so a peer that fired too often fails it just as one that has not
    // fired yet. An empty map passes.
    static bool AllCount(const std::map<NetworkRunner*, std::unique_ptr<CountingReceiver>>& receivers, int n)
    {
        for (const auto& [runner, receiver] : receivers)
        {
            (void)runner;
            if (receiver->count != n)
            {
                return false;
            }
        }
        return true;
    }
};

TEST_P(TriggerPeerTest, TwoRunnersPassingWithinTheDurationFireTheAreaOnceOnEveryPeer)
{
    StartAreas(GetParam(), 2, 0, Data::ModeType::Main, false);
    PlaceTriggerArea({0, 0}, 7, 2.0f);
    auto receivers = Receive(7);
    auto others = Receive(8);
    RunRace();
    PrepareRunners();
    const PlayerRef first = HumanRefs().front();
    const PlayerRef second = HumanRefs().back();
    MoveOnto(first, {0, 0});
    // StepUntil counts as failed when it gives a negative number, here when some peer has not
    // heard the firing within 60 steps.
    ASSERT_GE(StepUntil([&] { return AllCount(receivers, 1); }, 60), 0);
    // At 60 steps a second the duration of 2 s is 120 steps. The second runner enters about 20
    // steps after the first firing and the check comes at about 60, well inside that time.
    Step(20);
    MoveOnto(second, {0, 0});
    Step(40);
    EXPECT_TRUE(AllCount(receivers, 1)) << "within two seconds of the first firing";
    EXPECT_TRUE(AllCount(others, 0)) << "receivers of another id";
    EXPECT_EQ(ServerCopy<TriggerArea>({0, 0}).Fired(), 1);
    // Once the re-fire time is over, the next entry fires again.
    MoveAway(first);
    MoveAway(second);
    // With the 60 steps before, these 90 make at least 150 since the first firing, past the 120 of
    // the duration. Both runners have left by then, so the move below is a fresh entry.
    Step(90);
    MoveOnto(second, {0, 0});
    ASSERT_GE(StepUntil([&] { return AllCount(receivers, 2); }, 60), 0);
    for (NetworkRunner* runner : _clients)
    {
        EXPECT_EQ(At<TriggerArea>(*runner, {0, 0}).Fired(), 0) << "clients only follow the relay";
    }
}

TEST_P(TriggerPeerTest, AnAreaEnteredBeforeTheRaceRunsDoesNotFireAndTheResultSwitchesItOff)
{
    StartAreas(GetParam(), 2, 0, Data::ModeType::Main, false);
    PlaceTriggerArea({0, 0}, 3, 0.5f);
    auto receivers = Receive(3);
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown, 60 * 30), 0);
    PrepareRunners();
    const PlayerRef player = HumanRefs().front();
    // The runner stands on the area for 30 steps of the countdown, so zero counts mean that a real
    // entry was ignored and not that nobody came.
    MoveOnto(player, {0, 0});
    Step(30);
    EXPECT_TRUE(AllCount(receivers, 0)) << "during the countdown";
    for (NetworkRunner* runner : Peers())
    {
        EXPECT_FALSE(At<TriggerArea>(*runner, {0, 0}).IsTriggerEnabled());
    }
    // The runner leaves before the race runs, so the area is empty when it is switched on.
    MoveAway(player);
    ASSERT_GE(StepUntilEntered(GamePhase::Running, 60 * 30), 0);
    for (NetworkRunner* runner : Peers())
    {
        EXPECT_TRUE(At<TriggerArea>(*runner, {0, 0}).IsTriggerEnabled());
    }
    // Leaving a single survivor is what brings the match to its round result; the phase is not set
    // by hand here.
    KillAllBut({player});
    ASSERT_GE(StepUntilEntered(GamePhase::RoundResult, 60 * 30), 0);
    for (NetworkRunner* runner : Peers())
    {
        EXPECT_FALSE(At<TriggerArea>(*runner, {0, 0}).IsTriggerEnabled());
    }
}

TEST_P(TriggerPeerTest, ReceiversReactInRegistrationOrderAndMayLeaveWhileReacting)
{
    StartAreas(GetParam(), 2, 0, Data::ModeType::Main, false);
    PlaceTriggerArea({0, 0}, 5, 2.0f);
    // One list takes the reactions of every peer, so entries of different peers may interleave and
    // have to be sorted out by runner before their order means anything.
    std::vector<std::pair<NetworkRunner*, int>> order;
    std::map<NetworkRunner*, std::vector<std::unique_ptr<CountingReceiver>>> receivers;
    for (NetworkRunner* runner : Peers())
    {
        for (int i = 0; i < 3; ++i)
        {
            auto receiver = std::make_unique<CountingReceiver>();
            CountingReceiver* self = receiver.get();
            // The loop's runner, i and self are captured by value, as they are gone when the area
            // fires. The raw pointer stays good because moving the unique_ptr into the map does
            // not move the receiver.
            receiver->onTrigger = [&, runner, i, self]
            {
                order.emplace_back(runner, i);
                if (i == 0)
                {
                    // The receiver takes itself off the manager's list while the manager is still
                    // calling receivers. The object itself must live on, since its own callback is
                    // running, and the map keeps it alive.
                    Triggers(*runner).RemoveReceiver(*self);
                }
            };
            Triggers(*runner).AddReceiver(5, *receiver);
            receivers[runner].push_back(std::move(receiver));
        }
    }
    RunRace();
    PrepareRunners();
    MoveOnto(HumanRefs().front(), {0, 0});
    // Three receivers on a server and two clients make nine reactions. A receiver skipped because
    // of the removal would leave the total short and the wait would run out.
    ASSERT_GE(StepUntil([&] { return order.size() == 3 * Peers().size(); }, 60), 0);
    for (NetworkRunner* runner : Peers())
    {
        std::vector<int> seen;
        for (const auto& [peer, index] : order)
        {
            if (peer == runner)
            {
                seen.push_back(index);
            }
        }
        EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(Triggers(*runner).ReceiverCount(5), 2u) << "the first one left as it reacted";
    }
    Triggers(*_server).Trigger(99);
    Step(10);
    EXPECT_EQ(order.size(), 3 * Peers().size()) << "an id nobody receives fires without effect";
}

// TEST_F runs this once, with Host fixed, because the server's runner needs a local player for the
// comparison below.
TEST_F(TriggerPeerTest, ATutorialTriggerFiresEachTimeTheLocalPlayersRunnerEntersButNotForOthers)
{
    StartAreas(GameMode::Host, 1, 1, Data::ModeType::Main, false);
    PlaceArea<TutorialTrigger>(
        "levelobjects/TutorialTrigger", {0, 0}, PlaceOf({0, 0}),
        [&](TutorialTrigger& trigger, NetworkRunner& runner)
        {
            UserLevelEditor::UserTutorialTriggerSave save;
            save.TriggerID = 4;
            save.TriggerNumber = 9;
            trigger.SetUserData(save);
            trigger.SetRunner(&runner);
            On<TutorialTriggerManager>(runner, _managersId)->AddTutorialTrigger(trigger);
        });
    // Registration with the bus is not tied to a runner, so this one listener would also hear a
    // copy on the client announcing a visit.
    TutorialAnnouncements announcements;
    RunRace();
    PrepareRunners();
    const PlayerRef local = _server->LocalPlayer();
    std::vector<VTNetworkObjectController*> visitors;
    bool sawBot = false;
    for (IAgent* agent : AgentManager::AllAgents())
    {
        auto* runner = dynamic_cast<VTNetworkObjectController*>(agent);
        if (runner == nullptr || agent->PlayerRef() == local)
        {
            continue;
        }
        const IPlayer* player = PlayerManager::Get(agent->PlayerRef());
        sawBot = sawBot || (player != nullptr && player->IsBot());
        visitors.push_back(runner);
    }
    ASSERT_EQ(visitors.size(), 2u) << "the client's runner and the bot's";
    EXPECT_TRUE(sawBot);
    // The visitors come one after another, and each is taken away before the next, so neither
    // entry can hide behind the other.
    for (VTNetworkObjectController* visitor : visitors)
    {
        visitor->NetworkCC()->Teleport(GroundOf({0, 0}) + Vector3(0.0f, 0.05f, 0.0f));
        Step(20);
        visitor->NetworkCC()->Teleport(kAway + Vector3(0.0f, 0.05f, 0.0f));
        Step(5);
    }
    EXPECT_TRUE(announcements.heard.empty()) << "another player and a bot";
    // The second visit shows that the trigger is not used up by the first. Waiting for exactly as
    // many announcements as visits also rules out a doubled one, which would jump past the number.
    for (int visit = 1; visit <= 2; ++visit)
    {
        MoveOnto(local, {0, 0});
        ASSERT_GE(
            StepUntil([&] { return announcements.heard.size() == static_cast<std::size_t>(visit); }, 30), 0);
        EXPECT_EQ(announcements.heard.back(), std::make_pair(4, 9));
        MoveAway(local);
        Step(10);
    }
}

// The three TEST_P bodies run under both modes, and the generator ends their names in Host or
// Server in place of an index.
INSTANTIATE_TEST_SUITE_P(Authorities, TriggerPeerTest, ::testing::Values(GameMode::Host, GameMode::Server),
                         [](const auto& info) { return info.param == GameMode::Host ? "Host" : "Server"; });

} // namespace
} // namespace Vantrel::Engine::Testing
