/*
 * Follows a runner's item slot from the empty placeholder through cool-down, readiness and use
 * until it is empty again, on the host that changes it and on the client that owns the runner.
 * Both peers publish to one process-wide event bus, so a single ItemEvents listener hears both,
 * and the number of equal lines tells how many peers reacted. Take empties that list; a test calls
 * it just before the action it wants to observe. Cool-downs are measured in host ticks, not in
 * wall time.
 */
#include "AgentTestSupport.h"
#include "tests/support/match/BuffIds.h"

#include "data/tables/ItemData.h"
#include "match/core/items/ItemManagerEvent.h"
#include "match/core/ui/hud/EmojiUISyncEvent.h"
#include "match/core/ui/hud/ItemUIEvent.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace BuffIds;

using Item::ItemManagerEvent;
using Item::ItemSlotState;
using Item::NetworkedItemSlot;

constexpr std::int32_t kThreeUseItem = 20022; // Common: ready 2 s after the draw, 1.5 s between uses
constexpr std::int32_t kOneUseItem = 20002;   // Rare: ready 3 s after the draw

// Every item event of the process (host and client share it), in order.
class ItemEvents final : public Platform::EventListener<ItemManagerEvent>,
                         public Platform::EventListener<UI::ItemUIEvent>,
                         public Platform::EventListener<UI::EmojiUISyncEvent>
{
public:
    std::vector<std::string> lines;
    ItemEvents()
    {
        // Registration happens on construction. As a fixture member the listener exists before
        // SetUp runs, so it also hears events from spawning, which SetUp then discards.
        Platform::EventBus::Register<ItemManagerEvent>(*this);
        Platform::EventBus::Register<UI::ItemUIEvent>(*this);
        Platform::EventBus::Register<UI::EmojiUISyncEvent>(*this);
    }
    void OnEvent(const ItemManagerEvent& e) override
    {
        // Indexed by the enum's numeric value, so the order here must match the enum's
        // declaration; the table for button events works the same way.
        static const char* const names[] = {"acquire", "ready", "use", "debug"};
        lines.push_back(std::string(names[static_cast<int>(e.EventType)]) + " " + std::to_string(e.ItemId) +
                        " x" + std::to_string(e.ItemCount));
    }
    void OnEvent(const UI::ItemUIEvent& e) override
    {
        static const char* const names[] = {"button on", "button cooldown", "button off"};
        lines.push_back(std::string(names[static_cast<int>(e.EventType)]) + " x" + std::to_string(e.Count));
    }
    void OnEvent(const UI::EmojiUISyncEvent& e) override
    {
        lines.push_back("emoji " + std::to_string(e.ItemId));
    }
    // What arrived since the last call, sorted: the peers' order among themselves is no rule.
    std::vector<std::string> Take()
    {
        // The exchange leaves the list empty for the next call. The sort is by text, so expected
        // lists are written alphabetically: "button cooldown x3" stands before "button on x3"
        // whichever came first.
        std::vector<std::string> taken = std::exchange(lines, {});
        std::sort(taken.begin(), taken.end());
        return taken;
    }
};

// The id must be in the loaded item table, since the result of Find is dereferenced at once.
const Data::ItemData& ItemRow(std::int32_t id)
{
    return **Data::DataManager::Instance().Items().Find(id);
}

class AgentItemSlotTest : public AgentPeers
{
protected:
    void SetUp() override
    {
        AgentPeers::SetUp();
        _host = &StartPeer(GameMode::Host);
        _client = &JoinClient();
        _runner = &SpawnRunner(*_host, _client->LocalPlayer());
        _copy = &CopyOn(*_client, *_runner);
        // Lets the spawn settle and drops its events. The listener outlives a repeated TearDown
        // and SetUp, so this also clears what an earlier case left behind.
        Step(2);
        _events.Take();
    }

    NetworkedItemSlot SlotOn(const TestAgent& agent) const
    {
        // An agent whose slot array has no entry counts as holding an empty slot, which spares
        // callers a separate check.
        return agent.ItemSlots.Count() > 0 ? agent.ItemSlots.Get(0) : NetworkedItemSlot::Empty();
    }
    // Steps until both peers hold the slot.
    void WaitFor(const NetworkedItemSlot& slot)
    {
        // A failed ASSERT leaves this helper only; the calling test carries on with its next line.
        ASSERT_GE(StepUntil([&] { return SlotOn(*_runner) == slot && SlotOn(*_copy) == slot; }), 0)
            << static_cast<int>(slot.State) << " x" << slot.Count;
        // The slots already match here; two more steps let the events that follow the change
        // arrive before a test takes them.
        Step(2);
    }
    // Rounds up, as a partial tick cannot elapse: with ticks of 1/60 s, 1.51 s would be 90.6 and
    // count as 91.
    int Ticks(float seconds) const { return static_cast<int>(std::ceil(seconds / _host->DeltaTime())); }

    ItemEvents _events;
    NetworkRunner* _host = nullptr;
    NetworkRunner* _client = nullptr;
    TestAgent* _runner = nullptr;
    TestAgent* _copy = nullptr;
};

TEST_F(AgentItemSlotTest, AThreeUseItemCoolsDownOnTheTickClockBeforeEachUseAndIsGoneAfterTheLast)
{
    _runner->AcquireItem();
    EXPECT_TRUE(_runner->FullItem()) << "even the placeholder fills the slot";
    EXPECT_FALSE(_runner->CanUseItem());
    WaitFor(NetworkedItemSlot::CoolDown());
    // The emoji shows on both peers, the button only on the runner's own peer.
    EXPECT_EQ(_events.Take(),
              (std::vector<std::string>{"acquire -1 x-1", "button cooldown x0", "emoji 0", "emoji 0"}));

    const Data::ItemData& item = ItemRow(kThreeUseItem);
    _runner->SetItem(item, 0, false);
    // The first 3 is the count of uses left, which falls with each use; the second 3 stays
    // unchanged through the whole test.
    const NetworkedItemSlot drawn(ItemSlotState::CoolDown, kThreeUseItem, 1, 3, 3, false);
    EXPECT_EQ(SlotOn(*_runner), drawn) << "level 0 is stored as 1";
    const int drawnAt = _host->Tick().Raw;
    // Ready after the rarity's cool-down, counted in ticks.
    ASSERT_GE(StepUntil([&] { return SlotOn(*_runner).State == ItemSlotState::Activated; }), 0);
    // Two ticks of tolerance absorb rounding and the step on which the change is noticed.
    EXPECT_NEAR(_host->Tick().Raw - drawnAt, Ticks(2.0f), 2);
    WaitFor(NetworkedItemSlot(ItemSlotState::Activated, kThreeUseItem, 1, 3, 3, false));
    EXPECT_EQ(_events.Take(), (std::vector<std::string>{"button cooldown x3", "button on x3", "emoji 20022",
                                                        "emoji 20022", "ready 20022 x3"}));
    EXPECT_TRUE(_copy->CanUseItem());

    // With count 3, UseItem leaves 3 in the slot, the first decrease stores 2 and starts cooling,
    // and the second finds the slot not ready and changes nothing. The item then becomes ready
    // with 2 left, and the next pass begins.
    for (int count = 3; count >= 1; --count)
    {
        SCOPED_TRACE(count);
        _runner->UseItem();
        EXPECT_EQ(SlotOn(*_runner).Count, count)
            << "using does not change the slot; the item system spends it";
        _runner->DecreaseItemCount();
        _runner->DecreaseItemCount(); // not ready any more: nothing
        // Spending the last use skips the cool-down: the slot goes straight to empty, with no
        // further ready or emoji event, so the checks below do not apply.
        if (count == 1)
        {
            WaitFor(NetworkedItemSlot::Empty());
            EXPECT_EQ(_events.Take(), (std::vector<std::string>{"button off x0", "use 20022 x1"}));
            break;
        }
        const NetworkedItemSlot cooling(ItemSlotState::CoolDown, kThreeUseItem, 1, count - 1, 3, false);
        EXPECT_EQ(SlotOn(*_runner), cooling);
        const int usedAt = _host->Tick().Raw;
        ASSERT_GE(StepUntil([&] { return SlotOn(*_runner).State == ItemSlotState::Activated; }), 0);
        EXPECT_NEAR(_host->Tick().Raw - usedAt, Ticks(item.CountCoolDown), 2) << "the count cool-down";
        WaitFor(NetworkedItemSlot(ItemSlotState::Activated, kThreeUseItem, 1, count - 1, 3, false));
        const std::string left = " x" + std::to_string(count - 1);
        // The use event carries the count before spending, the button and ready events the count
        // after it: "use 20022 x3" goes with "ready 20022 x2".
        EXPECT_EQ(_events.Take(),
                  (std::vector<std::string>{"button cooldown" + left, "button on" + left, "emoji 20022",
                                            "emoji 20022", "ready 20022" + left,
                                            "use 20022 x" + std::to_string(count)}));
    }
    EXPECT_FALSE(_runner->FullItem());
    EXPECT_FALSE(_runner->ItemCoolDownTimer.Get().IsRunning());
}

TEST_F(AgentItemSlotTest, ARunnerHoldingAnItemTakesNoOtherAndUseNeedsAReadyUnsilencedItem)
{
    struct Case
    {
        const char* name;
        bool ready;
        bool silenced;
        bool used;
    };
    for (const Case& c : {Case{"cooling down", false, false, false}, Case{"ready", true, false, true},
                          Case{"ready but silenced", true, true, false}})
    {
        SCOPED_TRACE(c.name);
        // Gives each case fresh peers. The framework has already called SetUp and will call
        // TearDown at the end, so tearing down first keeps the calls paired.
        TearDown();
        SetUp();
        _runner->AcquireItem();
        _runner->SetItem(ItemRow(kOneUseItem), 2, true);
        if (c.ready)
        {
            ASSERT_GE(StepUntil([&] { return SlotOn(*_runner).State == ItemSlotState::Activated; }), 0);
        }
        if (c.silenced)
        {
            _runner->ApplyEffects(Buffs(*_runner, {kSilence}));
        }
        _events.Take();
        _runner->UseItem();
        const std::vector<std::string> events = _events.Take();
        // The list is sorted, so back() is the last line by alphabet, not by time. "use" sorts
        // after every other event word, which puts a use line at the end whenever there is one.
        EXPECT_EQ(!events.empty() && events.back() == "use 20002 x1", c.used);
        EXPECT_TRUE(_runner->FullItem()) << "an item box gives nothing to this runner";
        _runner->AcquireItem();
        EXPECT_TRUE(_events.Take().empty()) << "no second draw over the held item";
        // Id, level 2 and the reuse flag were all set by SetItem above; finding them unchanged
        // shows that the second acquire did not overwrite the slot.
        EXPECT_EQ(SlotOn(*_runner).ItemId, kOneUseItem);
        EXPECT_TRUE(SlotOn(*_runner).IsReuseItem);
        EXPECT_EQ(SlotOn(*_runner).ItemLevel, 2);
    }
}

TEST_F(AgentItemSlotTest, UsingAnItemEndsStealthAndAStealthedSlotChangeShowsNoEmoji)
{
    _runner->ApplyEffects(Buffs(*_runner, {kStealth}));
    // The buff must have reached the client before the slot changes, or the client could still
    // show an emoji for a runner it takes to be visible.
    ASSERT_GE(StepUntil([&] { return _copy->HasNetworkBuff(Data::BuffType::Stealth); }), 0);
    _runner->AcquireItem();
    _runner->SetItem(ItemRow(kOneUseItem), 1, false);
    WaitFor(NetworkedItemSlot(ItemSlotState::Activated, kOneUseItem, 1, 1, 1, false));
    for (const std::string& line : _events.Take())
    {
        // rfind with position 0 tests the beginning of the line; npos means it does not start with
        // "emoji".
        EXPECT_EQ(line.rfind("emoji", 0), std::string::npos) << line;
    }
    ASSERT_TRUE(_runner->CanUseItem());
    // Checked just before the use, so that the missing effect afterwards can be put down to
    // UseItem and not to an expired buff.
    ASSERT_TRUE(_runner->HasStatusEffect(kStealth));
    _runner->UseItem();
    EXPECT_FALSE(_runner->HasStatusEffect(kStealth)) << "using reveals the runner";
    ASSERT_GE(StepUntil([&] { return !_copy->HasNetworkBuff(Data::BuffType::Stealth); }), 0);
}

TEST_F(AgentItemSlotTest, UsingAnItemRecoversSkillGaugeAndDeathEmptiesTheSlot)
{
    _runner->AcquireItem();
    _runner->SetItem(ItemRow(kOneUseItem), 1, false);
    ASSERT_GE(StepUntil([&] { return SlotOn(*_runner).State == ItemSlotState::Activated; }), 0);
    _runner->UseItem();
    ASSERT_EQ(_skills.recovered.size(), 1u);
    EXPECT_EQ(_skills.recovered[0].first, _client->LocalPlayer());
    EXPECT_FLOAT_EQ(_skills.recovered[0].second, ItemRow(kOneUseItem).SkillRecoveryOnItemUse);
    // UseItem has not spent the item, so the slot is still full when death empties it.
    _runner->OnDead();
    EXPECT_FALSE(_runner->FullItem());
}

} // namespace
} // namespace Vantrel::Engine::Testing
