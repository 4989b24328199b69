/*
 * Follows an item from pickup to last use, in a race with a host and in one on a dedicated server.
 * A test starts the peers with StartRoad, puts an item on a runner through a box, a deck or a
 * hand-filled slot, and steps ticks until the slot changes. Results are read from the slot, the
 * event log, the mission counts and the effects noted by ItemEffectDouble. Those records add up
 * during a test, so the loop over repeated uses compares them with counts taken just before a
 * press.
 */
#include "data/tables/ItemData.h"
#include "data/tables/ItemRarityData.h"
#include "tests/items/road/ItemRoadFixture.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{

using Item::ItemManagerEvent;

class ItemRoadTest : public ItemRoadFixture, public ::testing::WithParamInterface<GameMode>
{
protected:
    // Bullet's tick of 1/60 s: a cool-down is seen within a tick.
    static constexpr float kTick = 1.0f / 60.0f + 1e-4f;

    // Find's result is dereferenced unchecked, so the id must have a row in the loaded table.
    const Data::ItemData& Row(std::int32_t id) { return **Data::DataManager::Instance().Items().Find(id); }
    float RarityCoolDown(const Data::ItemData& item)
    {
        return (*Data::DataManager::Instance().ItemRarityData().Find(item.RarityType))->CoolDown;
    }
};

TEST_P(ItemRoadTest, AClientsRunnerTakesABoxGetsItsDeckItemCoolsDownAndUsesItUntilItIsGone)
{
    // A host and two clients, or a dedicated server and three.
    StartRoad(GetParam(), {{1, 0}}, GetParam() == GameMode::Server ? 3 : 2);
    const PlayerRef player = HumanRefs().back();
    ASSERT_FALSE(PeerOf(player).IsServer()) << "the runner of a client";
    // Three uses; the deck's level 0 reaches the slot and the effects as 1.
    const Data::ItemData& item = Row(20022);
    ASSERT_EQ(item.ItemCount, 3);
    GiveDeck(player, {20022}, 0);
    TakeInput(player);

    MoveOnto(player, {1, 0});
    // StepUntil gives the number of ticks it took, or a negative number when the limit runs out,
    // hence the >= 0. At 60 ticks a second, 120 is two seconds.
    ASSERT_GE(StepUntil([&] { return SlotOf(RunnerOf(player)).ItemId == 20022; }, 120), 0);
    const Slot given(State::CoolDown, 20022, 1, 3, 3, false);
    EXPECT_EQ(SlotOf(RunnerOf(player)), given);
    EXPECT_EQ(_missions.Count(Data::MissionType::AcquireItemBox, 20022), 1);
    // The slot's change callback, which starts the timer, runs after the tick.
    ASSERT_GE(StepUntil([&] { return CoolDownLeft(player) > 0.0f; }, 2), 0);
    // The wait above may have let two ticks pass since the timer started, so the tolerance is 2 *
    // (1/60 + 0.0001), about 0.034 s.
    EXPECT_NEAR(CoolDownLeft(player), RarityCoolDown(item), 2 * kTick) << "a fresh item waits for its rarity";
    EXPECT_EQ(_log.Count(ItemManagerEvent::E::Acquire), 1);
    MoveAway(player);
    ASSERT_GE(StepUntil([&] { return SlotEverywhere(player, given); }, 30), 0) << "every peer sees the slot";

    for (int use = 1; use <= 3; ++use)
    {
        SCOPED_TRACE("use " + std::to_string(use));
        // Uses 1, 2 and 3 start from counts of 3, 2 and 1, which relies on the ItemCount asserted
        // above.
        const int count = 4 - use;
        const Slot ready(State::Activated, 20022, 1, count, 3, false);
        ASSERT_GE(StepUntil([&] { return SlotEverywhere(player, ready); }, 4 * 60), 0);
        const int readies = _log.Count(ItemManagerEvent::E::Ready);
        EXPECT_GE(readies, use);
        const std::size_t spawnedBefore = FilledOn(*_server);
        const int usesBefore = _log.Count(ItemManagerEvent::E::Use);
        // Raising the number by one asks for a single further press. The counts above have to be
        // read before it, or this use would already be in them.
        ++_presser.pressesWanted;
        ASSERT_GE(StepUntil([&] { return SlotOf(RunnerOf(player)) != ready; }, 60), 0);
        // Half a second lets the use settle on both peers. It is also the 30/60 s taken off the
        // expected cool-down below.
        Step(30);
        EXPECT_EQ(FilledOn(*_server), spawnedBefore + 1)
            << "one effect, spawned once, on the state authority";
        // The list holds the effects of all peers and FilledOn counts those of one, so equal sizes
        // mean that no client filled an effect of its own.
        EXPECT_EQ(ItemEffectDouble::filled.size(), FilledOn(*_server)) << "nowhere else";
        const FilledEffect& spawned = ItemEffectDouble::filled.back();
        EXPECT_EQ(spawned.effectId, 20022);
        EXPECT_EQ(spawned.itemId, 20022);
        EXPECT_EQ(spawned.level, 1);
        EXPECT_EQ(spawned.skillId, item.SkillID);
        EXPECT_EQ(spawned.root, &RunnerOf(player).AgentTransform());
        EXPECT_EQ(_log.Count(ItemManagerEvent::E::Use) - usesBefore, 2)
            << "once on the state authority, once in the client's forward tick, never in a re-run";
        // The third use takes the count from 1 to 0 and empties the slot, so there is a cool-down
        // to check after the first two uses only.
        if (count > 1)
        {
            EXPECT_EQ(SlotOf(RunnerOf(player)), Slot(State::CoolDown, 20022, 1, count - 1, 3, false));
            EXPECT_NEAR(CoolDownLeft(player), item.CountCoolDown - 30.0f / 60.0f, kTick)
                << "a used item waits for its count cool-down";
        }
    }
    ASSERT_GE(StepUntil([&] { return SlotEverywhere(player, Slot::Empty()); }, 30), 0);
    EXPECT_FALSE(RunnerOf(player).FullItem()) << "the runner may take a box again";
    EXPECT_EQ(_missions.Count(Data::MissionType::TotalItemUse, 20022), 6)
        << "on both peers that ran each use";
}

TEST_P(ItemRoadTest, ARunnerHoldingAnythingTakesNothingFromABox)
{
    StartRoad(GetParam(), {{1, 0}});
    const PlayerRef player = HumanRefs().back();
    // Either deck item will do: the slot is later compared with its own earlier value, not with a
    // fixed item.
    GiveDeck(player, {20001, 20008});
    RunnerOf(player).AcquireItem();
    const Slot held = SlotOf(RunnerOf(player));
    ASSERT_NE(held.ItemId, 0);
    MoveOnto(player, {1, 0});
    // The slot must be equal afterwards, its state included, so this half second has to stay
    // shorter than the cool-down a fresh item starts with.
    Step(30);
    EXPECT_EQ(SlotOf(RunnerOf(player)), held);
    EXPECT_EQ(_log.Count(ItemManagerEvent::E::Acquire), 1);
    EXPECT_TRUE(ShownEverywhere({1, 0}, true)) << "the box stays for another runner";
}

TEST_P(ItemRoadTest, ADeckItemTheTableLacksOrNoDeckLeavesThePlaceholderAndIsLogged)
{
    StartRoad(GetParam());
    const std::vector<PlayerRef> players = HumanRefs();
    GiveDeck(players[0], {424242});
    RunnerOf(players[0]).AcquireItem();
    Step(10);
    EXPECT_EQ(SlotOf(RunnerOf(players[0])), Slot::CoolDown());
    EXPECT_TRUE(Logged("ItemData is null. ItemId: 424242"));
    // This player was never given a deck, so the same placeholder is reached by the other path and
    // a different message is logged.
    RunnerOf(players[1]).AcquireItem();
    Step(10);
    EXPECT_EQ(SlotOf(RunnerOf(players[1])), Slot::CoolDown());
    EXPECT_TRUE(Logged("deckItems is null or empty."));
    EXPECT_EQ(_missions.Count(Data::MissionType::AcquireItemBox, 424242), 0);
    EXPECT_TRUE(ItemEffectDouble::filled.empty());
}

TEST_P(ItemRoadTest, SilenceKeepsTheItemReadyAndAUseEndsStealthBeforeTheEffectsSpawn)
{
    StartRoad(GetParam());
    const PlayerRef player = HumanRefs().back();
    VTNetworkObjectController& runner = RunnerOf(player);
    // Filling the slot by hand skips the box and the cool-down: level 2, with 2 of 2 uses left.
    runner.ItemSlots.Add(Slot(State::Activated, 20001, 2, 2, 2, false));
    ASSERT_TRUE(runner.CanUseItem());
    auto buff = [&](std::int32_t id)
    {
        ObjectActionData action;
        action.TargetId = runner.Object()->Id();
        action.BuffId = id;
        action.StartTick = _server->Tick();
        // 600 ticks are ten seconds, far more than this test steps, so a buff that is gone was
        // removed and did not run out.
        action.EndTick = Platform::Net::Tick(_server->Tick().Raw + 600);
        runner.ApplyEffects(
            {BuffApplication((*Data::DataManager::Instance().Buffs().Find(id)).get(), action)});
    };
    buff(1021); // Silence
    ASSERT_TRUE(runner.HasNetworkBuff(Data::BuffType::Silence));
    runner.UseItem();
    Step(10);
    EXPECT_EQ(SlotOf(runner).State, State::Activated) << "a silenced runner keeps its ready item";
    EXPECT_EQ(_log.Count(ItemManagerEvent::E::Use), 0);
    // Silence has to go first, or the second UseItem would be held back like the one above.
    runner.RemoveStatusEffect(1021);
    buff(1015); // Stealth
    ASSERT_TRUE(runner.HasNetworkBuff(Data::BuffType::Stealth));
    // Starts as true so that the check below also fails if the pool is never asked for an object.
    bool stealthedAtSpawn = true;
    // Runs inside UseItem, at the moment the pool is asked for an effect, which shows the order of
    // the two steps and not just their end result.
    _pool->onGet = [&] { stealthedAtSpawn = runner.HasNetworkBuff(Data::BuffType::Stealth); };
    runner.UseItem();
    EXPECT_FALSE(stealthedAtSpawn) << "the use revealed the runner before its effects came";
    EXPECT_FALSE(runner.HasNetworkBuff(Data::BuffType::Stealth));
    EXPECT_EQ(ItemEffectDouble::filled.size(), 1u);
    EXPECT_EQ(ItemEffectDouble::filled.back().level, 2);
}

TEST_P(ItemRoadTest, ABotUsesItsItemSomeSecondsAfterItIsReady)
{
    racingBots = true;
    StartRoad(GetParam(), {}, 1, 1);
    PlayerRef bot;
    for (IPlayer* player : PlayerManager::ActivePlayers())
    {
        bot = player->IsBot() ? player->PlayerRef() : bot;
    }
    ASSERT_FALSE(bot.IsNone());
    VTNetworkObjectController& runner = RunnerOf(bot);
    const Data::ItemData& item = Row(20017);
    // With a single use, the slot empties on the first press, so FullItem turning false is the
    // sign that the bot used it.
    ASSERT_EQ(item.ItemCount, 1);
    runner.SetItem(item, 1, false);
    ASSERT_GE(StepUntil([&] { return runner.CanUseItem(); }, 4 * 60), 0);
    const int used = StepUntil([&] { return !runner.FullItem(); }, 15 * 60);
    ASSERT_GE(used, 0) << "the bot pressed its item button";
    // Counted in ticks from the moment the item was ready: at least 3 * 60 - 2 = 178 and at most
    // 13 * 60 + 10 = 790, with a few ticks of slack at both ends.
    EXPECT_GE(used, 3 * 60 - 2) << "not before three seconds";
    EXPECT_LE(used, 13 * 60 + 10) << "nor after thirteen";
    EXPECT_EQ(FilledOn(*_server), 1u);
    EXPECT_EQ(ItemEffectDouble::filled.size(), 1u);
    EXPECT_EQ(ItemEffectDouble::filled.front().itemId, 20017);
}

INSTANTIATE_TEST_SUITE_P(Peers, ItemRoadTest, ::testing::Values(GameMode::Host, GameMode::Server),
                         [](const ::testing::TestParamInfo<GameMode>& info) {
                             return info.param == GameMode::Host ? std::string("Host")
                                                                 : std::string("Server");
                         });

} // namespace
} // namespace Vantrel::Engine::Testing
