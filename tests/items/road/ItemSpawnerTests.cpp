/*
 * Checks which effects a use spawns, what it costs, and which items a rank draw may give. The
 * effect cases rewrite one item row, load the edited tables into the shared DataManager and use
 * the item from a hand-filled slot. The other tests call the item manager directly. No ticks are
 * stepped after a use, so its effects and slot change must be there when the call returns.
 */
#include "data/tables/ItemData.h"
#include "data/tables/RankBasedItemsData.h"
#include "tests/items/road/ItemRoadFixture.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{

// The spawner's walk over an item's effects, with the item rows edited per case.
class ItemSpawnerTest : public ItemRoadFixture
{
protected:
    void SetUp() override
    {
        ItemRoadFixture::SetUp();
        _asset = Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        StartRoad(GameMode::Host);
        _player = HumanRefs().back();
    }

    // Item 20022 (three uses) with the given effects.
    void EditItem(std::vector<std::int32_t> effects)
    {
        // The edit goes into a copy, so _asset keeps the rows as loaded and a case never builds on
        // the effects of the one before it.
        auto edited = std::make_shared<Data::GameDataAsset>(*_asset);
        Data::ItemData item = **_asset->Items.Find(20022);
        item.EffectIds = std::move(effects);
        edited->Items.Set(20022, std::make_shared<const Data::ItemData>(item));
        Data::DataManager::Instance().ConvertToData(*edited);
        Data::DataManager::Instance().ConvertToData(
            *Data::AnimationDataAsset::Load(VANTREL_ANIMATION_DATA_ASSET));
    }

    // The runner holds the item ready with all its uses, and uses it.
    void UseReadyItem(std::int32_t level)
    {
        VTNetworkObjectController& runner = RunnerOf(_player);
        // The case before may have left the slot on cool-down with two uses, so it is emptied
        // before the ready item goes in.
        runner.ItemSlots.Clear();
        runner.ItemSlots.Add(Slot(State::Activated, 20022, level, 3, 3, false));
        runner.UseItem();
    }

    std::shared_ptr<Data::GameDataAsset> _asset;
    PlayerRef _player;
};

TEST_F(ItemSpawnerTest, EachEffectSpawnsInOrderUntilOneWithoutARowOrTemplateAndAUseCostsOneCount)
{
    struct Case
    {
        std::string name;
        std::vector<std::int32_t> effects;
        std::vector<int> spawned;
    };
    // 2001 is a plain visual: the network-object pool holds no template for it.
    const std::vector<Case> cases = {
        {"two effects", {20022, 20001}, {20022, 20001}},
        {"a missing row ends the walk", {20022, 999999, 20001}, {20022}},
        {"a missing template ends the walk", {20001, 2001, 20022}, {20001}},
        {"nothing to spawn", {999999, 20022}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EditItem(c.effects);
        // The list is shared and keeps growing, so without this the effects of the earlier cases
        // would be counted again.
        ItemEffectDouble::filled.clear();
        UseReadyItem(3);
        std::vector<int> spawned;
        for (const FilledEffect& f : ItemEffectDouble::filled)
        {
            spawned.push_back(f.effectId);
            EXPECT_EQ(f.level, 3);
            EXPECT_EQ(f.itemId, 20022);
        }
        EXPECT_EQ(spawned, c.spawned);
        const Slot after = SlotOf(RunnerOf(_player));
        // For {999999, 20022} the walk ends at the first id, so 20022 is not reached although it
        // can spawn, and the count stays at 3.
        if (c.spawned.empty())
        {
            EXPECT_EQ(after.State, State::Activated) << "nothing spawned, nothing spent";
            EXPECT_EQ(after.Count, 3);
        }
        else
        {
            EXPECT_EQ(after, Slot(State::CoolDown, 20022, 3, 2, 3, false))
                << "one count, however many effects";
        }
    }
}

TEST_F(ItemSpawnerTest, AUseOfAnItemTheTableLacksOrWithoutUsesLeftSpawnsNothing)
{
    // The arguments are item, level, count, player and the peer on which the use runs.
    _manager->Use(424242, 1, 1, _player, _server);
    _manager->Use(20022, 1, 0, _player, _server);
    EXPECT_TRUE(ItemEffectDouble::filled.empty());
    EXPECT_EQ(_missions.Count(Data::MissionType::TotalItemUse, 20022), 0) << "a count below 1 is ignored";
    _manager->Use(20022, 0, 1, _player, _clients.front());
    EXPECT_TRUE(ItemEffectDouble::filled.empty()) << "a client's use spawns nothing";
    _manager->Use(20022, 1, 1, PlayerRef::FromPlayerId(9), _server);
    EXPECT_TRUE(ItemEffectDouble::filled.empty()) << "a player without a runner has nowhere to use it";
    EXPECT_TRUE(Logged("No runner for"));
    // The counterpart of the refused calls: a known item, a count of 1, a player with a runner and
    // the server. It shows that the empty lists above come from the refusals and not from a setup
    // that cannot spawn.
    _manager->Use(20022, 0, 1, _player, _server);
    ASSERT_EQ(ItemEffectDouble::filled.size(), 1u);
    EXPECT_EQ(ItemEffectDouble::filled.front().level, 1) << "level 0 reaches the effect as 1";
}

TEST_F(ItemSpawnerTest, ARankDrawForAPlayerUsesTheRowOfTheRaceSizeAndItsRank)
{
    const std::int32_t agents = static_cast<std::int32_t>(AgentManager::AllAgents().size());
    ASSERT_EQ(agents, 3);
    RunnerOf(_player).SetRank(2);
    // The table is looked up twice, first by the number of agents (3), then by rank (2). Both rows
    // must exist, as the results are dereferenced unchecked.
    const Data::RankBasedItemsData& row =
        **Data::DataManager::Instance().RankBasedItems().Find(agents)->get()->Find(2);
    // One draw could land in the right row by chance, so the draw is repeated 200 times and each
    // item must be in that row.
    for (int i = 0; i < 200; ++i)
    {
        const Data::ItemData* item = _manager->GetItemByRank(_player);
        ASSERT_NE(item, nullptr);
        EXPECT_NE(std::find(row.ItemIDs.begin(), row.ItemIDs.end(), item->ID), row.ItemIDs.end()) << item->ID;
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
