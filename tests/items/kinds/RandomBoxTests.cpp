// The random box on a host, two clients and a bot with the shipped runners, every object from the session's
// network-object pool: set up, a box tells the item button its effect row; the first box of the template to
// go resets every box of the template each peer has spawned, once each, and they still end by their own
// lifetime; pooled boxes spawned again start unreset on every peer. Its item draw gives each of its ids as
// often and logs an id the item table lacks.

#include "tests/items/kinds/ItemKindPool.h"

#include "items/kinds/RandomBox.h"
#include "match/core/ui/hud/ItemCountEvent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"

#include <map>
#include <set>

namespace Vantrel::Engine::Testing
{
namespace
{

using Item::RandomBox;

constexpr std::int32_t kBoxItem = 20014;
constexpr int kBoxRow = 20014;
// Added: the box's row with a long life, so that a box is still in play when another goes, and one with a
// life long enough for every client to see the box on a loaded machine before it goes.
constexpr int kLongRow = 29014;
constexpr int kShortRow = 29114;

class ItemCounts final : public Platform::EventListener<UI::ItemCountEvent>
{
public:
    ItemCounts() { Platform::EventBus::Register<UI::ItemCountEvent>(*this); }
    ~ItemCounts() override { Platform::EventBus::Unregister<UI::ItemCountEvent>(*this); }
    void OnEvent(const UI::ItemCountEvent& e) override { rows.push_back(e.EffectData); }
    std::vector<const Data::EffectData*> rows;
};

class RandomBoxPeers : public ItemKindPool
{
protected:
    void SetUp() override
    {
        ItemKindPool::SetUp();
        AddEffectRow(kBoxRow, kLongRow, [](Data::EffectData& row) { row.LifeTime = 30.0f; });
        AddEffectRow(kBoxRow, kShortRow, [](Data::EffectData& row) { row.LifeTime = 2.0f; });
    }
    Platform::Net::NetworkId Box(int row, float x)
    {
        return SpawnAt(kBoxItem, FirstClient(), Platform::Vector3(x, 60.0f, 0.0f), 1, row);
    }
    // Every peer's copy of the box is reset as the flag says, its trigger volume off when reset.
    bool ResetEverywhere(Platform::Net::NetworkId id, bool reset)
    {
        for (NetworkRunner* peer : Peers())
        {
            const RandomBox* copy = On<RandomBox>(*peer, id);
            if (copy == nullptr || copy->IsReset() != reset ||
                copy->GetComponent<Platform::BoxCollider>()->Enabled() == reset)
            {
                return false;
            }
        }
        return true;
    }
};

TEST_F(RandomBoxPeers, TheFirstBoxToGoResetsEveryBoxOfItsTemplateOnEveryPeerWhichStillEndByTheirLifetime)
{
    Start();
    PoolEffects({"Effect/RandomBox"});
    ItemCounts counts;
    std::set<const RandomBox*> firstUse;
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round == 0 ? "fresh boxes" : "boxes back from the pool");
        // The short box ends first; the long ones are still in play then.
        const Platform::Net::NetworkId shortBox = Box(kShortRow, 10.0f);
        const Platform::Net::NetworkId longA = Box(kLongRow, 20.0f);
        const Platform::Net::NetworkId longB = Box(kLongRow, 30.0f);
        ASSERT_EQ(counts.rows.size(), 3u * static_cast<std::size_t>(round + 1))
            << "one item count per set-up";
        EXPECT_EQ(counts.rows.back(), Data::DataManager::Instance().EffectData().Find(kLongRow)->get());
        ASSERT_GE(
            StepUntil([&] { return OnEveryPeer<RandomBox>(longB) && OnEveryPeer<RandomBox>(shortBox); }), 0);
        for (const Platform::Net::NetworkId id : {shortBox, longA, longB})
        {
            EXPECT_TRUE(ResetEverywhere(id, false)) << "a box starts unreset on every peer";
            for (NetworkRunner* peer : Peers())
            {
                const RandomBox* copy = On<RandomBox>(*peer, id);
                if (round == 1)
                {
                    EXPECT_TRUE(firstUse.contains(copy)) << "taken back from the pool";
                }
                else
                {
                    firstUse.insert(copy);
                }
            }
        }
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(shortBox); }, 60 * 3), 0) << "its lifetime ends it";
        ASSERT_GE(StepUntil([&] { return ResetEverywhere(longA, true) && ResetEverywhere(longB, true); }), 0)
            << "the others are reset on every peer, and still spawned";
        const std::int32_t resetTick = _server->Tick().Raw;
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(longA) && GoneEverywhere(longB); }, 60 * 40), 0);
        EXPECT_GE(_server->Tick().Raw - resetTick,
                  static_cast<std::int32_t>(25.0f * static_cast<float>(_server->TickRate())))
            << "each ends by its own lifetime";
    }
}

TEST_F(RandomBoxPeers, ItsItemDrawGivesEachOfItsIdsAsOftenAndLogsAnIdTheTableLacks)
{
    struct Case
    {
        const char* name;
        std::vector<std::int32_t> ids;
        bool known;
    };
    const Case cases[] = {{"three items", {20001, 20008, 20017}, true}, {"an unknown item", {99999}, false}};
    Start();
    PoolEffects({"Effect/RandomBox"});
    const Platform::Net::NetworkId id = Box(kLongRow, 10.0f);
    RandomBox& box = *On<RandomBox>(*_server, id);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        box.SetRandomItemIds(c.ids);
        std::map<std::int32_t, int> drawn;
        constexpr int kDraws = 3000;
        for (int i = 0; i < kDraws; ++i)
        {
            const Data::ItemData* item = box.GetRandomItem();
            ASSERT_EQ(item != nullptr, c.known);
            if (item != nullptr)
            {
                ++drawn[item->ID];
            }
        }
        if (!c.known)
        {
            EXPECT_TRUE(Logged("Invalid ItemId: 99999"));
            continue;
        }
        ASSERT_EQ(drawn.size(), c.ids.size());
        for (const auto& [item, times] : drawn)
        {
            EXPECT_NEAR(static_cast<float>(times) / kDraws, 1.0f / static_cast<float>(c.ids.size()), 0.04f)
                << "item " << item;
        }
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
