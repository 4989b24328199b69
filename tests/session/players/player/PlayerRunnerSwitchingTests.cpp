/*
 * Checks how a player's record offers a change of runner, re-rolls that offer and takes a
 * selection, with a server and clients joined over a lossy link. A table drives the first test: a
 * row builds an account, may open an offer, makes one call from a chosen peer and compares the
 * server's record, the screen count and the events. The other tests follow selections and spawn
 * requests through to the profile, the runner in play and the spawn event. A client's call is
 * handled some steps after it is sent, so its results are read after a flush or a wait.
 */
#include "tests/session/players/player/PlainAgent.h"
#include "tests/session/players/player/PlayerTestSupport.h"

#include "data/tables/HeroData.h"
#include "match/core/skills/AgentManager.h"

#include <set>

namespace Vantrel::Engine::Testing
{
namespace
{

// Account "four" below owns this runner, so a case fails if owning a runner is enough to get it
// offered.
constexpr std::int32_t kNotPlayable = 5;

// The peer whose copy of the record makes the call, and with it the sender that the server sees.
enum class Caller
{
    StateAuthority,
    Player,
    OtherPlayer
};

// FreeOffer and PaidReset go through the same RPC with false and true. The slot of a row matters
// just for SlotReset and Select.
enum class Call
{
    FreeOffer,
    PaidReset,
    SlotReset,
    Select
};

// The upper fields set up the record and the call, the lower ones hold the state afterwards. The
// expected hero is 2 in all rows, because a re-roll changes the offer and not the runner, and the
// selections listed are refused.
struct SwitchCase
{
    const char* what;
    std::vector<std::int32_t> heroes; // the account's runners; 2 is the current one
    bool offerOpen;
    std::int32_t resets;
    Caller caller;
    Call call;
    std::int32_t slot;
    // Expected afterwards.
    std::int32_t hero;
    std::int32_t resetsLeft;
    std::size_t offered; // filled slots
    // Counted from just before the call under test, so the opening done while preparing an open
    // offer is left out.
    int screenOpens;
    // No value means that no event may arrive. That covers the refused calls and also the free
    // offer, which answers by opening the screen instead.
    std::optional<UI::RunnerSwitchingEvent::E> event;
};

class PlayerRunnerSwitchingTest : public PlayerPeers
{
protected:
    void LoadTables() override
    {
        LoadContentTables(
            [](Data::GameDataAsset& data)
            {
                // The flag is changed on a copy that then replaces the table's entry, so the entry
                // as loaded stays unmodified.
                auto edited = std::make_shared<Data::HeroData>(*data.Heroes[kNotPlayable]);
                edited->Playable = false;
                data.Heroes.Set(kNotPlayable, edited);
            });
    }

    // Lists the filled slots in slot order and leaves out those with hero ID 0. Slots holding 3,
    // 0, 6 give {3, 6}, so a position in the result equals the slot number just while no earlier
    // slot is empty.
    static std::vector<std::int32_t> Offered(const Player& record)
    {
        std::vector<std::int32_t> ids;
        for (std::size_t i = 0; i < Player::SwitchingSlots; ++i)
        {
            if (record.SwitchingRunners.Get(i).HeroID != 0)
            {
                ids.push_back(record.SwitchingRunners.Get(i).HeroID);
            }
        }
        return ids;
    }

    void SetUp() override
    {
        PlayerPeers::SetUp();
        _runnerTemplate = &MakeTemplate<RunnerStub>("RunnerStub");
    }

    NetworkObject* _runnerTemplate = nullptr;
    FakeSwitchingScreen _screen;
    // Declared after the screen whose address it takes, so it is destroyed before the screen is.
    ScopedInstance<UI::IRunnerSwitchingScreen> _screenInstance{&_screen};
};

TEST_F(PlayerRunnerSwitchingTest, OffersFollowTheirAuthorityTheirSenderAndTheOpenOffer)
{
    using E = UI::RunnerSwitchingEvent::E;
    // Runner 2 drops out as the current one and 5 as not playable. Four candidates for three slots
    // leave one over, which a slot re-roll can bring in.
    const std::vector<std::int32_t> four{1, 2, 3, 4, 5, 6}; // eligible: 1, 3, 4, 6
    // As many candidates as slots, so a slot re-roll has no other runner to bring in.
    const std::vector<std::int32_t> three{1, 2, 3, 4};      // eligible: 1, 3, 4
    // One candidate fills slot 0, which leaves slot 2 empty for the selection that must be
    // refused.
    const std::vector<std::int32_t> one{2, 3};              // eligible: 3
    // The numbers after the call are slot, hero, resets left, filled slots and screen opens. For
    // the accepted paid re-roll, 0, 2, 1, 3, 0 reads: slot unused, still runner 2, one of two
    // resets left, three slots filled, no new screen.
    const std::vector<SwitchCase> cases{
        {"the round-end offer from the state authority", four, false, 0, Caller::StateAuthority,
         Call::FreeOffer, 0, 2, 0, 3, 1, std::nullopt},
        {"a free offer sent by the player", four, false, 1, Caller::Player, Call::FreeOffer, 0, 2, 1, 0, 0,
         std::nullopt},
        {"a paid re-roll of an open offer", four, true, 2, Caller::Player, Call::PaidReset, 0, 2, 1, 3, 0,
         E::ResetRunner},
        {"a paid re-roll without an offer", four, false, 2, Caller::Player, Call::PaidReset, 0, 2, 2, 0, 0,
         std::nullopt},
        {"a paid re-roll without resets", four, true, 0, Caller::Player, Call::PaidReset, 0, 2, 0, 3, 0,
         std::nullopt},
        {"a paid re-roll sent by another player", four, true, 2, Caller::OtherPlayer, Call::PaidReset, 0, 2,
         2, 3, 0, std::nullopt},
        {"a slot re-roll of an open offer", four, true, 1, Caller::Player, Call::SlotReset, 1, 2, 0, 3, 0,
         E::ResetRunnerSlot},
        {"a slot re-roll when every runner is offered", three, true, 1, Caller::Player, Call::SlotReset, 2, 2,
         0, 3, 0, E::ResetRunnerSlot},
        {"a slot re-roll without an offer", four, false, 1, Caller::Player, Call::SlotReset, 0, 2, 1, 0, 0,
         std::nullopt},
        {"a slot re-roll past the slots", four, true, 1, Caller::Player, Call::SlotReset, 3, 2, 1, 3, 0,
         std::nullopt},
        {"a slot re-roll sent by another player", four, true, 1, Caller::OtherPlayer, Call::SlotReset, 0, 2,
         1, 3, 0, std::nullopt},
        {"a selection without an offer", four, false, 0, Caller::Player, Call::Select, 0, 2, 0, 0, 0,
         std::nullopt},
        {"a selection of an empty slot", one, true, 0, Caller::Player, Call::Select, 2, 2, 0, 1, 0,
         std::nullopt},
        {"a selection past the slots", four, true, 0, Caller::Player, Call::Select, 3, 2, 0, 3, 0,
         std::nullopt},
    };

    StartSession(GameMode::Server, 2);
    _account.account = Account("Other", 1, {{1, 1, 101}});
    Player& other = SpawnRecord(*_clients[1]);
    // The one fake account serves all peers of the process. Waiting for hero 1 on every copy makes
    // sure this account has been taken over before the loop replaces it.
    ASSERT_TRUE(EveryCopy(other, [](const Player& p) { return p.HeroID() == 1; }));
    Recorder<UI::RunnerSwitchingEvent> events;
    for (const SwitchCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::array<std::int32_t, 3>> heroes;
        for (std::int32_t id : c.heroes)
        {
            // Hero, level and skin: runner 3 gets level 13 and skin 301.
            heroes.push_back({id, id + 10, id * 100 + 1});
        }
        _account.account = Account("Runner", 2, heroes);
        Player& record = SpawnRecord(*_clients[0]);
        ASSERT_TRUE(EveryCopy(record, [](const Player& p) { return p.HeroID() == 2; }));
        Player& own = Copy(*_clients[0], record);
        if (c.offerOpen)
        {
            const int opened = _screen.opened;
            record.RPC_ResetRunnerSwitching(false);
            ASSERT_TRUE(record.IsSwitchingOfferOpen());
            // The set-up's own screen must have opened before the count is taken below, or its
            // late arrival would be credited to the call under test.
            ASSERT_GE(StepUntil([&] { return _screen.opened > opened; }), 0);
        }
        // Set after the offer is open and directly on the server's record, so the row's count is
        // what the call finds.
        record.RunnerSwitchingResetCount = c.resets;
        const std::vector<std::int32_t> before = Offered(record);
        const int opensBefore = _screen.opened;
        events.seen.clear();

        // All three are copies of the same record on different peers. Calling through client 1's
        // copy is what makes the sender another player, although the record belongs to client 0.
        Player& caller = c.caller == Caller::StateAuthority ? record
                         : c.caller == Caller::Player       ? own
                                                            : Copy(*_clients[1], record);
        switch (c.call)
        {
        case Call::FreeOffer:
            caller.RPC_ResetRunnerSwitching(false);
            break;
        case Call::PaidReset:
            caller.RPC_ResetRunnerSwitching(true);
            break;
        case Call::SlotReset:
            caller.RPC_ResetRunnerSwitchingSlot(c.slot);
            break;
        case Call::Select:
            caller.RPC_SelectSwitchingRunner(c.slot);
            break;
        }
        if (c.caller == Caller::OtherPlayer)
        {
            // Order holds among the calls of one peer, so client 1 has to send its own marker,
            // through its own record. The marker from client 0 below says nothing about calls sent
            // by client 1.
            Flush(Copy(*_clients[1], other));
        }
        Flush(own);
        // The answer to the player's peer travels after the handled calls; the marker's own answer is none,
        // so wait for a screen or event when one is expected.
        if (c.event)
        {
            ASSERT_GE(StepUntil([&] { return !events.seen.empty(); }), 0);
            EXPECT_EQ(events.seen.back().EventType, *c.event);
            // A re-roll of the whole offer names no slot and reports -1.
            EXPECT_EQ(events.seen.back().SelectedSlotIdx, c.call == Call::SlotReset ? c.slot : -1);
        }
        if (c.screenOpens > 0)
        {
            // Waits for at least the expected number; the exact comparison near the end of the
            // loop catches an extra opening.
            ASSERT_GE(StepUntil([&] { return _screen.opened - opensBefore >= c.screenOpens; }), 0);
        }
        EXPECT_EQ(record.HeroID(), c.hero);
        EXPECT_EQ(record.RunnerSwitchingResetCount.Get(), c.resetsLeft);
        const std::vector<std::int32_t> after = Offered(record);
        EXPECT_EQ(after.size(), c.offered);
        for (std::int32_t id : after)
        {
            EXPECT_NE(id, 2) << "the current runner is never offered";
            EXPECT_NE(id, kNotPlayable) << "nor one that is not playable";
        }
        EXPECT_EQ(std::set<std::int32_t>(after.begin(), after.end()).size(), after.size())
            << "no runner twice";
        // Both accepted slot re-rolls expect three filled slots, so positions in the before and
        // after lists are slot numbers here.
        if (c.call == Call::SlotReset && c.event)
        {
            for (std::size_t slot = 0; slot < Player::SwitchingSlots; ++slot)
            {
                if (static_cast<std::int32_t>(slot) != c.slot)
                {
                    EXPECT_EQ(after[slot], before[slot]) << "only the chosen slot is rolled";
                }
            }
            // With 1, 3 and 4 on offer out of 1, 3, 4 and 6, the rolled slot must receive 6;
            // getting its old runner back counts as a failure.
            if (c.heroes == four)
            {
                EXPECT_NE(after[static_cast<std::size_t>(c.slot)], before[static_cast<std::size_t>(c.slot)])
                    << "the runner not offered yet takes the slot";
            }
            else
            {
                EXPECT_EQ(after, before) << "with every runner offered the slot keeps its runner";
            }
        }
        if (!c.event)
        {
            EXPECT_TRUE(events.seen.empty());
        }
        EXPECT_EQ(_screen.opened - opensBefore, c.screenOpens);
        // The next row spawns a new record for the same client, so this one is removed and nothing
        // of its offer or resets carries over.
        _server->Despawn(*record.Object());
        Step(2);
    }
}

// Runner 3 is the sole candidate, so the offer is known in advance and slot 0 can be selected
// without reading a random roll.
TEST_F(PlayerRunnerSwitchingTest, ASelectionTakesTheOfferedRunnerAndClosesTheOffer)
{
    StartSession(GameMode::Server, 1);
    _account.account = Account("Runner", 2, {{2, 3, 201}, {3, 7, 302}});
    Player& record = SpawnRecord(*_clients[0]);
    ASSERT_TRUE(EveryCopy(record, [](const Player& p) { return p.HeroID() == 2; }));
    record.RPC_ResetRunnerSwitching(false);
    ASSERT_EQ(Offered(record), (std::vector<std::int32_t>{3}));
    Player& own = Copy(*_clients[0], record);
    // Waits until the offer has reached the client's copy, from which the selection is then sent.
    ASSERT_TRUE(EveryCopy(record, [](const Player& p) { return p.SwitchingRunners.Get(0).HeroID == 3; }));
    own.RPC_SelectSwitchingRunner(0);
    ASSERT_TRUE(EveryCopy(record, [](const Player& p) { return p.HeroID() == 3; }));
    EXPECT_EQ(record.SkinID(), 302);
    EXPECT_EQ(record.HeroLevel(), 7);
    EXPECT_FALSE(record.IsSwitchingOfferOpen());
    // No agent is registered in this test. The profile still moves to runner 3 with its level and
    // skin, and the failed search for an agent leaves this line.
    EXPECT_TRUE(Logged("RPC_SelectSwitchingRunner --- Agent not found"));
    // The offer is spent: a second selection, or a paid re-roll, is refused.
    record.SetHeroID(2);
    // With two resets in hand, the refusal of the paid re-roll can come just from the spent offer.
    // Runner 2 was put back for the same reason: a selection that still worked would show as 3.
    record.RunnerSwitchingResetCount = 2;
    own.RPC_SelectSwitchingRunner(0);
    own.RPC_ResetRunnerSwitching(true);
    // Refused calls change nothing that could be waited for, so the marker shows that both have
    // been handled.
    Flush(own);
    EXPECT_EQ(record.HeroID(), 2);
    EXPECT_EQ(record.RunnerSwitchingResetCount.Get(), 2);
}

TEST_F(PlayerRunnerSwitchingTest, ASelectionSwapsThePlayersRunnerInPlace)
{
    StartSession(GameMode::Server, 1);
    _account.account = Account("Runner", 2, {{2, 3, 201}, {4, 6, 402}});
    Player& record = SpawnRecord(*_clients[0]);
    ASSERT_TRUE(EveryCopy(record, [](const Player& p) { return p.HeroID() == 2; }));
    // Spawned away from the origin for the client's player, so that a runner left at a default
    // position would be noticed.
    NetworkObject* runner = _server->Spawn(*_runnerTemplate, Platform::Vector3{12.0f, 3.0f, 0.0f},
                                           std::nullopt, _clients[0]->LocalPlayer());
    ASSERT_NE(runner, nullptr);
    Platform::GameObject& runnerObject = runner->gameObject();
    PlainAgent agent(*runner);
    // The selection has to find an agent for the player to swap; the test before this one shows
    // the outcome without one.
    RegisteredAgent registered(agent);
    Recorder<VTHeroSpawnEvent> spawns;
    record.RPC_ResetRunnerSwitching(false);
    Player& own = Copy(*_clients[0], record);
    own.RPC_SelectSwitchingRunner(0);
    ASSERT_GE(StepUntil([&] { return !spawns.seen.empty(); }), 0);
    EXPECT_EQ(agent.despawns, 1);
    // The position is recorded at the moment of the despawn and read again from the object
    // afterwards, so a move in between does not count as long as it is undone.
    EXPECT_EQ(agent.positionAtDespawn, (Platform::Vector3{12.0f, 3.0f, 0.0f}));
    EXPECT_EQ(runnerObject.Transform().Position(), (Platform::Vector3{12.0f, 3.0f, 0.0f}))
        << "put back where it was";
    ASSERT_EQ(spawns.seen.size(), 1u);
    EXPECT_EQ(spawns.seen[0].EventType, VTHeroSpawnEvent::E::SpawnAtPosition);
    EXPECT_EQ(spawns.seen[0].HeroId, 4);
    EXPECT_EQ(spawns.seen[0].SkinId, 402);
    EXPECT_EQ(spawns.seen[0].PlayerRef, _clients[0]->LocalPlayer());
    // The event carries the transform itself and not a copy of the position, so the new runner
    // appears wherever that object stands when the event is handled.
    EXPECT_EQ(spawns.seen[0].SpawnPosition.Get(), &runnerObject.Transform());
    EXPECT_TRUE(EveryCopy(record, [](const Player& p) { return p.HeroID() == 4 && p.SkinID() == 402; }));
}

TEST_F(PlayerRunnerSwitchingTest, ASpawnRequestWaitsUntilThePlayersRunnerIsOutOfPlay)
{
    StartSession(GameMode::Server, 1);
    Player& record = SpawnRecord(*_clients[0]);
    ASSERT_TRUE(EveryCopy(record, [](const Player& p) { return p.HeroID() == 2; }));
    NetworkObject* runner =
        _server->Spawn(*_runnerTemplate, std::nullopt, std::nullopt, _clients[0]->LocalPlayer());
    ASSERT_NE(runner, nullptr);
    PlainAgent agent(*runner);
    RegisteredAgent registered(agent);
    Recorder<VTHeroSpawnEvent> spawns;
    SpawnPlayerArgs args;
    args.HeroID = 3;
    Player& own = Copy(*_clients[0], record);
    own.SpawnAgent(args, {}, {});
    // A refused request sends no spawn event, so the marker is needed before the empty list proves
    // anything.
    Flush(own);
    EXPECT_TRUE(spawns.seen.empty()) << "a second runner beside a live one";
    EXPECT_EQ(record.HeroID(), 2) << "nor does the refused call change the profile";
    // The same request is repeated with nothing but this flag changed, which pins the refusal on
    // the living runner.
    agent.dead = true;
    own.SpawnAgent(args, {}, {});
    ASSERT_GE(StepUntil([&] { return !spawns.seen.empty(); }), 0);
    EXPECT_EQ(spawns.seen[0].HeroId, 3);
}

} // namespace
} // namespace Vantrel::Engine::Testing
