/*
 * Tests how state gets from an authority to its clients, on two levels. The session tests step
 * real runners over the loopback fixture and compare the authority's objects with the client's
 * copies, covering rounding, snapshot rate and byte budget. The ClientView tests leave the runners
 * out and call Plan and Commit by hand, playing the acknowledgements themselves. In those, an
 * object's StateTick shows whether a snapshot carried it.
 */
#include "NetTestSupport.h"

#include "platform/net/ClientView.h"
#include "platform/net/FixedPoint.h"
#include "platform/net/NetworkTransform.h"

#include <cstring>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

// A networked transform that drifts by steps finer than the state's resolution and turns a little each tick.
class ReplicatedDrifter : public Cloneable<ReplicatedDrifter, NetworkTransform>
{
public:
    ReplicatedDrifter() = default;
    ReplicatedDrifter(const ReplicatedDrifter& other) : Cloneable<ReplicatedDrifter, NetworkTransform>(other)
    {
    }

    void FixedUpdateNetwork() override
    {
        if (moving)
        {
            transform().SetPositionAndRotation(transform().Position() +
                                                   Vector3(0.0123456f, -0.0004f, 0.00071f),
                                               transform().Rotation() * Quaternion::Euler(0.0f, 0.37f, 0.0f));
        }
    }
    // Not passed on by the copy constructor, so each clone starts at rest. The test switches on
    // the host's object alone, and the client's copy then moves through replicated state only.
    bool moving = false;
};

// True when encoding and decoding give back exactly the same float, meaning that the value is one
// the state can represent.
bool OnTheGrid(float value)
{
    return FixedPoint::Decode(FixedPoint::Encode(value)) == value;
}

// Stricter than ==, which treats 0.0 and -0.0 as equal; comparing the bytes tells them apart.
bool SameBits(const Vector3& a, const Vector3& b)
{
    return std::memcmp(&a, &b, sizeof(Vector3)) == 0;
}

bool SameBits(const Quaternion& a, const Quaternion& b)
{
    return std::memcmp(&a, &b, sizeof(Quaternion)) == 0;
}

class ReplicationTest : public LoopbackSession
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, as the template registered below goes into its _templates.
        LoopbackSession::SetUp();
        GameObject& drifterTemplate = GameObject::Create("DrifterTemplate");
        drifterTemplate.SetActive(false);
        drifterTemplate.AddComponent<NetworkObject>("ReplicatedDrifter");
        drifterTemplate.AddComponent<ReplicatedDrifter>();
        _templates.Register(*drifterTemplate.GetComponent<NetworkObject>());
        _drifter = drifterTemplate.GetComponent<NetworkObject>();
    }

    // Points to the registered template, which serves as the source for Spawn and is never
    // simulated itself.
    NetworkObject* _drifter = nullptr;
};

// The spawn position lies off the grid on purpose. On each frame the host's own transform must
// already be rounded, because a client can only match it exactly if the authority simulates on
// from the rounded value.
TEST_F(ReplicationTest, TheAuthorityKeepsTheRoundedTransformSoClientsHoldItBitForBit)
{
    UseNetwork({0.03, 0.0, 0.05});
    Peer& host = AddPeer(GameMode::Host);
    Step();
    Peer& client = JoinClient();
    NetworkObject* object = host.runner->Spawn(*_drifter, Vector3(1.00049f, -2.2222f, 0.3f),
                                               Quaternion::Euler(10.0f, 20.0f, 30.0f));
    ReplicatedDrifter& origin = *object->GetComponent<ReplicatedDrifter>();
    origin.moving = true;
    for (int frame = 0; frame < 90; ++frame)
    {
        Step();
        const Vector3 p = object->transform().Position();
        const Quaternion r = object->transform().Rotation();
        ASSERT_TRUE(OnTheGrid(p.x) && OnTheGrid(p.y) && OnTheGrid(p.z)) << "frame " << frame;
        ASSERT_TRUE(OnTheGrid(r.x) && OnTheGrid(r.y) && OnTheGrid(r.z) && OnTheGrid(r.w))
            << "frame " << frame;
    }
    // The object is stopped and 30 more steps are run so that its last state reaches the client;
    // while it moves, the delayed copy would trail behind and the exact comparison would fail.
    origin.moving = false;
    Step(30);
    NetworkObject* copy = nullptr;
    ASSERT_TRUE(client.runner->TryFindObject(object->Id(), copy));
    const auto& follower = *copy->GetComponent<ReplicatedDrifter>();
    // Both the replicated state and the transform that it drives are compared, since either could
    // differ alone.
    EXPECT_TRUE(SameBits(follower.NetworkedPosition(), object->transform().Position()));
    EXPECT_TRUE(SameBits(follower.NetworkedRotation(), object->transform().Rotation()));
    EXPECT_TRUE(SameBits(copy->transform().Position(), object->transform().Position()));
    EXPECT_TRUE(SameBits(copy->transform().Rotation(), object->transform().Rotation()));
    // The drift was not lost to rounding: 90 steps of 0.0123456 from 1.000 (1.00049 rounds down).
    EXPECT_NEAR(object->transform().Position().x, 1.0f + 90 * 0.012f, 0.0005f);
}

// A requested snapshot rate and the number of snapshots per second that should really go out.
struct RateCase
{
    int snapshotRate;
    int expectedPerSecond;
};

class SnapshotRateTest : public LoopbackSession, public ::testing::WithParamInterface<RateCase>
{
};

// Counts over 120 steps, which are 120 ticks or two seconds, hence the factor of 2: a rate of 20
// must send and apply exactly 40 snapshots.
TEST_P(SnapshotRateTest, SnapshotsGoAtTheirOwnRateWhileTheTicksKeepTheirs)
{
    const RateCase c = GetParam();
    Peer& server = AddPeer(GameMode::Server, 4, "room",
                           [&](StartGameArgs& args) { args.SnapshotRate = c.snapshotRate; });
    Step();
    Peer& client = JoinClient();
    NetworkObject* object = server.runner->Spawn(*_template);
    Probe& probe = *object->GetComponent<Probe>();
    probe.onTick = [](Probe& p) { p.Counter = p.Counter + 1; };
    // Lets the join and the spawn settle, so the counters read next start in steady running.
    Step(30);
    const auto sentBefore = server.runner->GetStatistics().SnapshotsSent;
    const auto appliedBefore = client.runner->GetStatistics().SnapshotsApplied;
    const std::int32_t tickBefore = server.runner->Tick().Raw;
    Step(120);
    EXPECT_EQ(server.runner->Tick().Raw - tickBefore, 120);
    EXPECT_EQ(server.runner->GetStatistics().SnapshotsSent - sentBefore,
              static_cast<std::uint64_t>(2 * c.expectedPerSecond));
    EXPECT_EQ(client.runner->GetStatistics().SnapshotsApplied - appliedBefore,
              static_cast<std::uint64_t>(2 * c.expectedPerSecond));
    // The client may lag by one snapshot interval in ticks: at 20 per second that is 60 / 20 = 3,
    // at 60 per second it is 1.
    EXPECT_LE(probe.Counter - ProbeOf(*client.runner, object->Id())->Counter, 60 / c.expectedPerSecond);
}

// A rate of 0 gives a snapshot every tick, and 120 is held to the 60 ticks per second. The
// generated names contain the requested rate, so each rate may appear only once.
INSTANTIATE_TEST_SUITE_P(Loopback, SnapshotRateTest,
                         ::testing::Values(RateCase{0, 60}, RateCase{30, 30}, RateCase{20, 20},
                                           RateCase{15, 15}, RateCase{120, 60}),
                         [](const auto& info) { return "Rate" + std::to_string(info.param.snapshotRate); });

// 48 objects change on every tick while one stays still until frame 100. The test measures how far
// the busy ones fall behind and how soon the single late change gets through.
TEST_F(LoopbackSession, UnderABudgetEveryObjectKeepsComingAndANewChangeJumpsTheQueue)
{
    // A busy object costs about five bytes (one changed word, listed): the budget holds a third of them.
    constexpr std::size_t kBudget = 80;
    Peer& server = AddPeer(GameMode::Server, 4, "room",
                           [&](StartGameArgs& args) { args.SnapshotBudgetBytes = kBudget; });
    Step();
    Peer& client = JoinClient();
    std::vector<NetworkObject*> busy;
    for (int i = 0; i < 48; ++i)
    {
        busy.push_back(server.runner->Spawn(*_template));
        busy.back()->GetComponent<Probe>()->onTick = [](Probe& p) { p.Counter = p.Counter + 1; };
    }
    NetworkObject* quiet = server.runner->Spawn(*_template);
    // ProbeOf gives null until the client has the object, and the loop below dereferences its
    // result without a check.
    ASSERT_GE(StepUntil([&] { return ProbeOf(*client.runner, quiet->Id()) != nullptr; }), 0);
    Step(60);

    int worstLag = 0;
    int quietArrivedAfter = -1;
    bool someLeftOut = false;
    for (int frame = 0; frame < 240; ++frame)
    {
        if (frame == 100)
        {
            quiet->GetComponent<Probe>()->Counter = 77;
        }
        Step();
        for (NetworkObject* object : busy)
        {
            // The counter grows by one per tick, so the difference is the age of the client's copy
            // in ticks.
            const int lag =
                object->GetComponent<Probe>()->Counter - ProbeOf(*client.runner, object->Id())->Counter;
            worstLag = std::max(worstLag, lag);
            someLeftOut = someLeftOut || lag > 1;
        }
        // The negative start value means not yet arrived, so only the first frame with the new
        // value is recorded.
        if (frame >= 100 && quietArrivedAfter < 0 && ProbeOf(*client.runner, quiet->Id())->Counter == 77)
        {
            quietArrivedAfter = frame - 100;
        }
    }
    EXPECT_TRUE(someLeftOut) << "the budget holds fewer objects than change";
    // With a third of the objects in each snapshot, a full turn takes about three ticks; the limit
    // allows two turns.
    EXPECT_LE(worstLag, 6) << "no object starves";
    EXPECT_GE(quietArrivedAfter, 0);
    EXPECT_LE(quietArrivedAfter, 2) << "a change not yet sent goes before those sent a moment ago";
    EXPECT_LE(server.runner->GetStatistics().LargestSnapshotBytes, kBudget + 64)
        << "one object past the budget at most, and the header";
}

// ---- the choice of what a snapshot carries
// -------------------------------------------------------------------

StateFrame Frame(std::int32_t tick,
                 const std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>>& objects)
{
    StateFrame frame;
    frame.FrameTick = Tick(tick);
    for (const auto& [id, words] : objects)
    {
        frame.Append(NetworkId{id}, words);
    }
    return frame;
}

// Lists the objects whose state dates from the given tick, in entry order. In a planned view these
// are the ones the snapshot brings up to date; the others keep an older tick.
std::vector<std::uint32_t> Carried(const StateFrame& view, std::int32_t tick)
{
    std::vector<std::uint32_t> ids;
    for (const auto& entry : view.Entries())
    {
        if (entry.StateTick.Raw == tick)
        {
            ids.push_back(entry.Id.Raw);
        }
    }
    return ids;
}

TEST(ClientViewTest, WithoutABudgetEveryChangeGoesAndUnchangedObjectsKeepTheirTick)
{
    ClientView view;
    const StateFrame first = Frame(1, {{1, {1, 1}}, {2, {2, 2}}});
    // One tick per object, at the same index as its entry in the frame, telling when its words
    // last changed.
    const std::vector<Tick> changedFirst(2, Tick(1));
    // The empty tick means that the client has acknowledged nothing, so there is no baseline. A
    // budget of 0 means no limit.
    view.Plan(first, changedFirst, Tick(), 0);
    EXPECT_EQ(view.Baseline(), nullptr);
    view.Commit();

    const StateFrame second = Frame(2, {{1, {1, 1}}, {2, {2, 3}}});
    const std::vector<Tick> changedSecond{Tick(1), Tick(2)};
    // Acknowledging tick 1 makes the view committed for that tick the baseline. Object 1 has not
    // changed since, so only object 2 is carried.
    const StateFrame& planned = view.Plan(second, changedSecond, Tick(1), 0);
    ASSERT_NE(view.Baseline(), nullptr);
    EXPECT_EQ(Carried(planned, 2), (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(planned.Find(NetworkId{1})->StateTick, Tick(1));
}

// Six objects compete for three places per tick, so the order in which they are chosen becomes
// visible as two groups taking turns.
TEST(ClientViewTest, ABudgetTakesFreshChangesFirstThenTheLongestUnsentAndLeavesTheRestAsTheClientHasThem)
{
    ClientView view;
    std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> objects;
    for (std::uint32_t id = 1; id <= 6; ++id)
    {
        objects.push_back({id, {id, 0, 0, 0}});
    }
    const std::vector<Tick> all(6, Tick(1));
    // Tick 1 is planned without a budget, so that the client starts out with all six objects.
    view.Plan(Frame(1, objects), all, Tick(), 0);
    view.Commit();

    // Every object changes every tick; each costs about 4 bytes, so a budget of 12 takes three.
    std::vector<std::vector<std::uint32_t>> carried;
    for (std::int32_t tick = 2; tick <= 5; ++tick)
    {
        for (auto& object : objects)
        {
            object.second[1] = static_cast<std::uint32_t>(tick);
        }
        const std::vector<Tick> changed(6, Tick(tick));
        const StateFrame& planned = view.Plan(Frame(tick, objects), changed, Tick(tick - 1), 12);
        carried.push_back(Carried(planned, tick));
        for (const auto& entry : planned.Entries())
        {
            if (entry.StateTick.Raw != tick)
            {
                // The changing word always equals the tick at which it was written, except for the
                // initial 0. At tick 3, for example, objects 1 to 3 are left out with state from
                // tick 2, so their word must be 2.
                EXPECT_EQ(planned.WordsOf(entry)[1],
                          static_cast<std::uint32_t>(entry.StateTick.Raw == 1 ? 0 : entry.StateTick.Raw))
                    << "an object left out keeps the words the client holds";
            }
        }
        view.Commit();
    }
    // All six were last sent at tick 1 and changed at the same tick, so the tie goes to entry
    // order.
    EXPECT_EQ(carried[0], (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(carried[1], (std::vector<std::uint32_t>{4, 5, 6})) << "the longest unsent go first";
    EXPECT_EQ(carried[2], (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(carried[3], (std::vector<std::uint32_t>{4, 5, 6}));
}

// The budget of 4 has room for one small object per tick, so each plan shows which object the view
// ranks first.
TEST(ClientViewTest, WordsOnTheirWayGiveWayToFreshChangesAndLostOnesAreSentAgain)
{
    ClientView view;
    std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> objects{{1, {0, 0}}, {2, {0, 0}}};
    view.Plan(Frame(1, objects), std::vector<Tick>(2, Tick(1)), Tick(), 0);
    view.Commit();

    // Tick 2: object 1 changes and is sent; the client acknowledges nothing after tick 1.
    objects[0].second[0] = 5;
    // Object 1 is the only one that changed after the acknowledged tick 1, so it takes the place.
    EXPECT_EQ(Carried(view.Plan(Frame(2, objects), std::vector<Tick>{Tick(2), Tick(1)}, Tick(1), 4), 2),
              (std::vector<std::uint32_t>{1}));
    view.Commit();
    // Tick 3: object 2 changes; object 1's words are on their way, so object 2 goes first within the budget.
    objects[1].second[0] = 6;
    EXPECT_EQ(Carried(view.Plan(Frame(3, objects), std::vector<Tick>{Tick(2), Tick(3)}, Tick(1), 4), 3),
              (std::vector<std::uint32_t>{2}));
    view.Commit();
    // Tick 4: the client acknowledged tick 3 only (tick 2 was lost): object 1 differs from what it holds and
    // its last sending is not newer than the acknowledgement, so it goes again.
    EXPECT_EQ(Carried(view.Plan(Frame(4, objects), std::vector<Tick>{Tick(2), Tick(3)}, Tick(3), 4), 4),
              (std::vector<std::uint32_t>{1}));
}

// Each object has 64 words, far more than a budget of 16 bytes can hold. The first must be taken
// regardless, or an object of this size would never reach the client.
TEST(ClientViewTest, AnObjectLargerThanTheBudgetStillGoesAlone)
{
    ClientView view;
    std::vector<std::uint32_t> big(64, 123456u);
    const StateFrame& planned =
        view.Plan(Frame(1, {{1, big}, {2, big}}), std::vector<Tick>(2, Tick(1)), Tick(), 16);
    EXPECT_EQ(view.PlannedObjects(), 1u);
    EXPECT_EQ(Carried(planned, 1), (std::vector<std::uint32_t>{1}));
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
