// A change the state authority takes back soon after making it reaches every client, over a delayed and
// lossy link: a client that already took the change from a snapshot it had not acknowledged yet gets the
// state that was restored, even though it equals the one its acknowledged snapshot holds.

#include "NetTestSupport.h"

#include "platform/net/ByteReader.h"
#include "platform/net/ByteWriter.h"
#include "platform/net/ClientView.h"
#include "platform/net/SnapshotCodec.h"

#include <string>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

// One networked element made and taken back: a dictionary entry, an array element, a record's field.
struct ElementCase
{
    const char* name;
    void (*make)(Probe&);
    void (*takeBack)(Probe&);
    bool (*made)(const Probe&);
};

const ElementCase kElements[] = {
    {"DictionaryEntry", [](Probe& p) { p.Scores.Add(7, 70); }, [](Probe& p) { p.Scores.Remove(7); },
     [](const Probe& p) { return p.Scores.ContainsKey(7); }},
    {"ArrayElement", [](Probe& p) { p.Slots.Set(1, 5); }, [](Probe& p) { p.Slots.Set(1, 0); },
     [](const Probe& p) { return p.Slots[1] == 5; }},
    {"RecordField",
     [](Probe& p)
     {
         ProbeRecord record = p.Record;
         record.Count = 3;
         p.Record = record;
     },
     [](Probe& p)
     {
         ProbeRecord record = p.Record;
         record.Count = 0;
         p.Record = record;
     },
     [](const Probe& p) { return ProbeRecord(p.Record).Count == 3; }},
};

struct ConvergenceCase
{
    ElementCase element;
    GameMode authority;
    std::uint32_t seed;
};

void PrintTo(const ConvergenceCase& c, std::ostream* out)
{
    *out << c.element.name << (c.authority == GameMode::Host ? " on a host" : " on a server") << ", seed "
         << c.seed;
}

class ConvergenceTest : public LoopbackSession, public ::testing::WithParamInterface<ConvergenceCase>
{
protected:
    static constexpr int kClients = 2;
    // 50 ms each way and 5 % loss: a round trip is about seven frames; a state that has not arrived a second
    // after it was made is lost for good.
    static constexpr int kBoundFrames = 60;

    void StartSession()
    {
        UseNetwork({0.05, 0.0, 0.05}, GetParam().seed);
        _server = AddPeer(GetParam().authority).runner;
        Step();
        for (int i = 0; i < kClients; ++i)
        {
            _clients.push_back(JoinClient().runner);
        }
        _object = _server->Spawn(*_template);
        ASSERT_NE(_object, nullptr);
        ASSERT_GE(StepUntil([&] { return CopiesWhere([](const Probe&) { return true; }) == kClients; }), 0);
    }

    // The clients whose copy of the object meets the condition.
    int CopiesWhere(const std::function<bool(const Probe&)>& condition)
    {
        int count = 0;
        for (NetworkRunner* client : _clients)
        {
            const Probe* copy = ProbeOf(*client, _object->Id());
            count += copy != nullptr && condition(*copy) ? 1 : 0;
        }
        return count;
    }

    NetworkRunner* _server = nullptr;
    std::vector<NetworkRunner*> _clients;
    NetworkObject* _object = nullptr;
};

TEST_P(ConvergenceTest, AnElementTakenBackSoonAfterItWasMadeLeavesEveryClientWithoutIt)
{
    StartSession();
    const ElementCase& element = GetParam().element;
    Probe& probe = *_object->GetComponent<Probe>();
    int roundsShown = 0;
    // Taken back after one tick, or once the first client shows it, in turns: a client may take the element
    // from a snapshot whose acknowledgement is lost or overtaken by a newer one.
    for (int round = 0; round < 40; ++round)
    {
        element.make(probe);
        int shown = 0;
        if (round % 2 == 0)
        {
            Step();
        }
        else
        {
            ASSERT_GE(StepUntil([&] { return CopiesWhere(element.made) > 0; }), 0) << "round " << round;
        }
        element.takeBack(probe);
        for (int frame = 0; frame < kBoundFrames; ++frame)
        {
            Step();
            shown = std::max(shown, CopiesWhere(element.made));
        }
        roundsShown += shown > 0 ? 1 : 0;
        ASSERT_EQ(CopiesWhere(element.made), 0) << "round " << round << ": a client still shows the element "
                                                << kBoundFrames << " frames after it was taken back";
    }
    EXPECT_GT(roundsShown, 20) << "the element reached the clients in most rounds";
}

INSTANTIATE_TEST_SUITE_P(LossyLoopback, ConvergenceTest,
                         ::testing::Values(ConvergenceCase{kElements[0], GameMode::Host, 23},
                                           ConvergenceCase{kElements[0], GameMode::Server, 5},
                                           ConvergenceCase{kElements[1], GameMode::Host, 7},
                                           ConvergenceCase{kElements[1], GameMode::Server, 31},
                                           ConvergenceCase{kElements[2], GameMode::Host, 11},
                                           ConvergenceCase{kElements[2], GameMode::Server, 19}),
                         [](const auto& info)
                         {
                             return std::string(info.param.element.name) +
                                    (info.param.authority == GameMode::Host ? "OnAHost" : "OnAServer") +
                                    "Seed" + std::to_string(info.param.seed);
                         });

// ---- what the client's view carries for an object that went back
// --------------------------------------------------------------------------

StateFrame FrameOf(std::int32_t tick, std::vector<std::uint32_t> words)
{
    StateFrame frame;
    frame.FrameTick = Tick(tick);
    frame.Append(NetworkId{1}, words);
    return frame;
}

TEST(ClientViewRestating, AnObjectSentWithNewWordsThatGoesBackIsRestatedUntilThatIsAcknowledged)
{
    ClientView view;
    const std::vector<std::uint32_t> before{4, 0};
    const std::vector<std::uint32_t> changed{4, 9};
    view.Plan(FrameOf(1, before), std::vector<Tick>{Tick(1)}, Tick(), 0);
    view.Commit();
    // Tick 2: the change goes against the acknowledged tick 1.
    EXPECT_EQ(
        view.Plan(FrameOf(2, changed), std::vector<Tick>{Tick(2)}, Tick(1), 0).Find(NetworkId{1})->StateTick,
        Tick(2));
    view.Commit();
    // Tick 3: back to tick 1's words with no acknowledgement of tick 2: restated at tick 3.
    const StateFrame& third = view.Plan(FrameOf(3, before), std::vector<Tick>{Tick(3)}, Tick(1), 0);
    EXPECT_EQ(view.PlannedObjects(), 1u);
    EXPECT_EQ(third.Find(NetworkId{1})->StateTick, Tick(3));
    view.Commit();
    // Tick 4: still unacknowledged, so restated again; tick 5, tick 3 acknowledged: nothing to carry.
    view.Plan(FrameOf(4, before), std::vector<Tick>{Tick(3)}, Tick(1), 0);
    EXPECT_EQ(view.PlannedObjects(), 1u);
    view.Commit();
    const StateFrame& fifth = view.Plan(FrameOf(5, before), std::vector<Tick>{Tick(3)}, Tick(3), 0);
    EXPECT_EQ(view.PlannedObjects(), 0u);
    EXPECT_EQ(fifth.Find(NetworkId{1})->StateTick, Tick(3));
}

TEST(ClientViewRestating, WordsSentAgainUnchangedAreNotRestatedOnceTheirFirstSendingIsAcknowledged)
{
    ClientView view;
    view.Plan(FrameOf(1, {1}), std::vector<Tick>{Tick(1)}, Tick(), 0);
    view.Commit();
    // One change at tick 2, sent at ticks 2, 3 and 4 while no acknowledgement after tick 1 arrives.
    for (std::int32_t tick = 2; tick <= 4; ++tick)
    {
        view.Plan(FrameOf(tick, {2}), std::vector<Tick>{Tick(2)}, Tick(1), 0);
        EXPECT_EQ(view.PlannedObjects(), 1u);
        view.Commit();
    }
    view.Plan(FrameOf(5, {2}), std::vector<Tick>{Tick(2)}, Tick(2), 0);
    EXPECT_EQ(view.PlannedObjects(), 0u) << "every later sending carried the acknowledged words";
}

// ---- the restated object on the wire
// --------------------------------------------------------------------------

TEST(SnapshotCodecRestating, ARestatedObjectRebuildsWithTheFramesTickAndIsLeftOutWhenTicksAreIgnored)
{
    StateFrame base;
    base.FrameTick = Tick(10);
    base.Append(NetworkId{1}, std::vector<std::uint32_t>{1, 2}, Tick(4));
    base.Append(NetworkId{2}, std::vector<std::uint32_t>{3}, Tick(10));
    StateFrame view;
    view.FrameTick = Tick(12);
    view.Append(NetworkId{1}, std::vector<std::uint32_t>{1, 2}, Tick(12)); // restated
    view.Append(NetworkId{2}, std::vector<std::uint32_t>{3}, Tick(10));    // as the client has it

    ByteWriter kept;
    SnapshotCodec::Encode(view, &base, kept, SnapshotCodec::StateTicks::Kept);
    StateFrame rebuilt;
    ByteReader reader(kept.Bytes());
    ASSERT_TRUE(SnapshotCodec::Decode(reader, &base, rebuilt, Tick(12)));
    ASSERT_EQ(rebuilt.Entries().size(), 2u);
    EXPECT_EQ(rebuilt.Find(NetworkId{1})->StateTick, Tick(12));
    EXPECT_EQ(std::vector<std::uint32_t>(rebuilt.WordsOf(*rebuilt.Find(NetworkId{1})).begin(),
                                         rebuilt.WordsOf(*rebuilt.Find(NetworkId{1})).end()),
              (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(rebuilt.Find(NetworkId{2})->StateTick, Tick(10));

    ByteWriter ignored;
    SnapshotCodec::Encode(view, &base, ignored);
    EXPECT_EQ(ignored.Size(), 2u) << "two zero counts";
}

TEST(SnapshotCodecRestating, ARestatedObjectTheBaselineLacksOrRemovesIsRefused)
{
    StateFrame base;
    base.FrameTick = Tick(10);
    base.Append(NetworkId{1}, std::vector<std::uint32_t>{1, 2});
    const auto decode = [&](const std::vector<std::uint32_t>& varints)
    {
        ByteWriter writer;
        for (std::uint32_t v : varints)
        {
            writer.WriteVarU32(v);
        }
        ByteReader reader(writer.Bytes());
        StateFrame out;
        return SnapshotCodec::Decode(reader, &base, out, Tick(12));
    };
    EXPECT_TRUE(decode({0, 1, (1u << 2) | 3u})) << "object 1 restated";
    EXPECT_FALSE(decode({0, 1, (2u << 2) | 3u})) << "object 2 is not in the baseline";
    EXPECT_FALSE(decode({1, 1, 1, (1u << 2) | 3u})) << "object 1 removed and restated";
    EXPECT_FALSE(decode({0, 1, (1u << 2) | 3u, 0})) << "a restated object carries nothing";
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
