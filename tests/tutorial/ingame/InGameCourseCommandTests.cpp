// The in-game control course's commands on a real single-player race (the local host's runner and a bot):
// the held item they set and use, the hit points they bring down step by step on the game clock, the control
// flag they set around the start of the round, the dead-zone commands they send and the waits for phases,
// trigger areas and the item's cool-down.

#include "tests/support/match/MatchFixture.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/ItemData.h"
#include "data/tables/SkillData.h"
#include "data/tables/StatType.h"
#include "framework/debug/DebugPrint.h"
#include "framework/sound/SoundManager.h"
#include "hero/world/DeadZoneEvent.h"
#include "levelobjects/trigger/TutorialTriggerEvent.h"
#include "match/core/items/ItemManagerEvent.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/skills/ISkillManager.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "skills/SkillManager.h"
#include "tutorial/ingame/AgentUseItemCommand.h"
#include "tutorial/ingame/AwaitItemCooldownCommand.h"
#include "tutorial/ingame/AwaitPhaseCommand.h"
#include "tutorial/ingame/AwaitSkillFullCommand.h"
#include "tutorial/ingame/ControllableStateCommand.h"
#include "tutorial/ingame/DeadZoneCommand.h"
#include "tutorial/ingame/SetHealthCommand.h"
#include "tutorial/ingame/SetItemCommand.h"
#include "tutorial/ingame/SetSkillGaugeCommand.h"
#include "tutorial/ingame/TriggerCollisionCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Tutorial::TutorialCommand;
using namespace Tutorial::InGame;

// Records every bus event of the type the test listens to.
template <class T> class BusRecorder final : public Platform::EventListener<T>
{
public:
    // Listening lasts exactly as long as the object lives, so a recorder sees what is sent after
    // its declaration. Where a test puts that line decides which events its counts include.
    BusRecorder() { Platform::EventBus::Register<T>(*this); }
    ~BusRecorder() override { Platform::EventBus::Unregister<T>(*this); }
    void OnEvent(const T& event) override { events.push_back(event); }
    std::vector<T> events;
};

// Commands under test share the one completion counter of this fixture, so the expected numbers
// add up over a test: 1 after the first command, 2 after the second. GoogleTest builds a new
// fixture for each test, which starts the count at zero again.
class InGameCourseMatch : public MatchFixture
{
protected:
    // The commands log their misses through the game's logger, which the game starts at launch.
    void SetUp() override
    {
        MatchFixture::SetUp();
        Core::DebugPrint::Instance().Init(true, true);
        Core::DebugPrint::Instance().IsSaveFile = false;
    }
    void TearDown() override
    {
        // The match closes before the logger is destroyed, the reverse of the set-up, so that a
        // message logged while the match shuts down still has its logger.
        MatchFixture::TearDown();
        Core::DebugPrint::Destroy();
    }
    // The host's race against a bot, in its countdown.
    VTHeroController& BeginRace()
    {
        StartMatch(GameMode::Host, 0, 1, Data::ModeType::Main);
        LoadAndStart();
        // A fatal ASSERT needs a function returning void, and this one returns a reference. The
        // phase is therefore checked with EXPECT, and a null runner is reported by throwing, which
        // GoogleTest counts as a failure of the test.
        EXPECT_GE(StepUntilEntered(GamePhase::Countdown), 0);
        VTHeroController* hero = VTHeroController::Local();
        if (hero == nullptr)
        {
            throw std::runtime_error("the host has no runner of its own");
        }
        return *hero;
    }
    // A command made ready as the scenario makes it, counting its completions.
    template <class T> std::unique_ptr<T> Ready(std::unique_ptr<T> command)
    {
        // The subscription has to be in place before the test calls Execute, because several
        // commands complete inside that call and their completion would otherwise go uncounted.
        command->Init();
        command->OnCompleted().Subscribe([this] { ++completions; });
        return command;
    }
    // An item of the content set that holds several uses.
    static const Data::ItemData& AnItem()
    {
        // Which item comes first depends on the loaded table, so callers read the id and the count
        // from the returned item instead of writing them as constants. Null entries and items with
        // no uses are passed over, since a slot filled from them would have nothing to use.
        for (const auto& [id, item] : Data::DataManager::Instance().Items())
        {
            if (item != nullptr && item->ItemCount > 0)
            {
                return *item;
            }
        }
        throw std::runtime_error("the content set has no item");
    }
    void StepSeconds(double seconds)
    {
        // The length is measured on the game clock, not in frames, so the wait may overrun by up
        // to one step. The loop has no limit on its steps and relies on Step moving the clock
        // forward.
        const double until = Platform::Time::TimeAsDouble() + seconds;
        while (Platform::Time::TimeAsDouble() < until)
        {
            Step();
        }
    }
    static bool Logged(const std::string& tag, const std::string& message)
    {
        // The tag must match exactly while the message may be a part of the logged text. The whole
        // history is searched, so a record from earlier in the same test counts too.
        for (const Core::CLog& record : Core::DebugPrint::History())
        {
            if (record.LogTag == tag && record.LogMsg.find(message) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

    int completions = 0;
};

TEST_F(InGameCourseMatch, SetItemFillsTheHeldSlotAndTheUseCommandUsesItThroughTheItemEvent)
{
    VTHeroController& hero = BeginRace();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    const Data::ItemData& item = AnItem();
    auto set = Ready(std::make_unique<SetItemCommand>());
    set->SetItemId(item.ID);
    set->SetItemLevel(2);
    set->SetState(Item::ItemSlotState::Activated);
    set->Execute();
    EXPECT_EQ(completions, 1) << "completes inside Execute";
    ASSERT_EQ(hero.ItemSlots.Count(), 1u);
    // The slot is compared as a whole. For an item whose ItemCount is 3, the expected value is
    // Activated, the item's id, level 2, both counts 3 and the last flag false.
    const Item::NetworkedItemSlot slot = hero.ItemSlots.Get(0);
    EXPECT_EQ(slot, Item::NetworkedItemSlot(Item::ItemSlotState::Activated, item.ID, 2, item.ItemCount,
                                            item.ItemCount, false));
    // This has to hold before the use command runs: with nothing to use, that command completes
    // without sending an event, and the failure would then show up further down as a missing
    // event.
    ASSERT_TRUE(hero.CanUseItem()) << "an activated slot with uses left is ready";

    // Declared after the slot is filled, so the first recorded event belongs to the use and not to
    // the setting of the item.
    BusRecorder<Item::ItemManagerEvent> items;
    auto use = Ready(std::make_unique<AgentUseItemCommand>());
    use->Execute();
    EXPECT_EQ(completions, 2);
    // Calling front on an empty vector is undefined, so the test has to stop here if nothing was
    // sent.
    ASSERT_FALSE(items.events.empty());
    EXPECT_EQ(items.events.front().EventType, Item::ItemManagerEvent::E::Use);
    EXPECT_EQ(items.events.front().ItemId, item.ID);
    EXPECT_EQ(items.events.front().ItemLevel, 2);
    EXPECT_EQ(items.events.front().PlayerRef, hero.PlayerRef());
}

TEST_F(InGameCourseMatch, UnknownItemsAndEmptySlotsChangeNothingAndStillLetTheCourseGoOn)
{
    VTHeroController& hero = BeginRace();
    const std::size_t slotsBefore = hero.ItemSlots.Count();
    auto set = Ready(std::make_unique<SetItemCommand>());
    // The id must be one that the content set lacks. Its digits appear again in the expected log
    // message, so the two have to change together.
    set->SetItemId(987654);
    set->SetState(Item::ItemSlotState::Activated);
    set->Execute();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(hero.ItemSlots.Count(), slotsBefore);
    EXPECT_TRUE(Logged(SetItemCommand::kLogTag, "Can't find item with id '987654'"));

    BusRecorder<Item::ItemManagerEvent> items;
    auto use = Ready(std::make_unique<AgentUseItemCommand>());
    use->Execute();
    EXPECT_EQ(completions, 2) << "nothing to use completes at once";
    EXPECT_TRUE(items.events.empty());
}

struct HealthCase
{
    // Becomes the last part of the test's name, so it has to be unique among the cases and made of
    // letters, digits or underscores.
    const char* name;
    int steps;
    float interval;
    float drop;            // below the runner's hit points at the start
    // Zero stands for completion inside Execute. Otherwise it is steps times interval, because a
    // wait follows the last step as well: three steps half a second apart end at 1.5 seconds, not
    // at 1.0.
    double completesAfter; // seconds of game time
};

class InGameCourseHealth : public InGameCourseMatch, public ::testing::WithParamInterface<HealthCase>
{
};

TEST_P(InGameCourseHealth, BringsTheHitPointsDownInEqualStepsAndCompletesAfterTheLastWait)
{
    const HealthCase& c = GetParam();
    VTHeroController& hero = BeginRace();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    const float start = hero.CurrentHp();
    ASSERT_GT(start, c.drop) << "the runner survives the drop";
    ASSERT_GT(start, 0.0f);
    auto health = Ready(std::make_unique<SetHealthCommand>());
    // The command takes an absolute target, while the cases give a drop. Working from the current
    // hit points keeps the cases valid whatever the runner starts with.
    health->SetHpValueToSet(start - c.drop);
    health->SetInterpolateTime(c.steps);
    health->SetInterpolateInterval(c.interval);
    health->SetSoundIdOnSetHealth(1);
    // The sound manager's counter is shared and may already have counted requests, so the checks
    // below use the difference from this value.
    const std::uint64_t soundsBefore = Core::SoundManager::Instance().PlayRequests();
    const double began = Platform::Time::TimeAsDouble();
    health->Execute();
    // Several steps are taken only when there is also an interval between them. The case with 3
    // steps and an interval of 0 therefore takes the full drop of 30 at once and plays one sound,
    // not three.
    const int stepsTaken = c.steps > 1 && c.interval > 0.0f ? c.steps : 1;
    EXPECT_NEAR(hero.CurrentHp(), start - c.drop / static_cast<float>(stepsTaken), 0.01f)
        << "the first step is taken inside Execute";
    if (c.completesAfter == 0.0)
    {
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Core::SoundManager::Instance().PlayRequests() - soundsBefore, 1u)
            << "a sound with the step";
        return;
    }
    EXPECT_EQ(completions, 0);
    // One and a half intervals, 0.75 seconds here, falls midway between the second step at 0.5 and
    // the third at 1.0. Exactly two steps must have been taken, with a quarter of a second to
    // spare on either side.
    StepSeconds(c.interval * 1.5);
    EXPECT_NEAR(hero.CurrentHp(), start - 2.0f * c.drop / static_cast<float>(stepsTaken), 0.01f);
    ASSERT_GE(StepUntil([&] { return completions > 0; }, 600), 0);
    // The clock was read before Execute, so the whole run is measured. The tolerance takes up the
    // rounding to whole frames.
    EXPECT_NEAR(Platform::Time::TimeAsDouble() - began, c.completesAfter, 0.1);
    EXPECT_NEAR(hero.CurrentHp(), start - c.drop, 0.01f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Core::SoundManager::Instance().PlayRequests() - soundsBefore,
              static_cast<std::uint64_t>(c.steps))
        << "a sound with every step";
}

INSTANTIATE_TEST_SUITE_P(Cases, InGameCourseHealth,
                         ::testing::Values(HealthCase{"OneStepAtOnce", 1, 0.5f, 30.0f, 0.0},
                                           HealthCase{"NoIntervalAtOnce", 3, 0.0f, 30.0f, 0.0},
                                           HealthCase{"ThreeStepsHalfASecondApart", 3, 0.5f, 30.0f, 1.5},
                                           HealthCase{"NoChangeStillPlaysTheSound", 1, 0.5f, 0.0f, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InGameCourseMatch, ALossOfControlAskedInTheCountdownHoldsOnceTheRaceHasStarted)
{
    VTHeroController& hero = BeginRace();
    // The test depends on asking during the countdown. Asked in the running phase, the command
    // would apply at once and the wait would go untested.
    ASSERT_EQ(Phases(*_server).CurrentPhase(), GamePhase::Countdown);
    auto stop = Ready(std::make_unique<ControllableStateCommand>());
    stop->SetControllableState(false);
    stop->SetStopAgentImmediately(true);
    stop->Execute();
    EXPECT_EQ(completions, 0) << "waits for the race";
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    // The phase change and the command's completion need not fall on the same frame, so some
    // further steps are allowed.
    ASSERT_GE(StepUntil([&] { return completions > 0; }, 120), 0);
    EXPECT_FALSE(hero.Controllable()) << "the start of the round made it controllable first";
    EXPECT_EQ(hero.NetworkCC()->InputDirection.Get(), Platform::Vector2(0.0f, 0.0f));
    // Thirty more frames give a late write of the flag time to show itself.
    Step(30);
    EXPECT_FALSE(hero.Controllable()) << "and nothing gives it back";

    auto back = Ready(std::make_unique<ControllableStateCommand>());
    back->SetControllableState(true);
    back->Execute();
    EXPECT_EQ(completions, 2) << "during the race it applies at once";
    EXPECT_TRUE(hero.Controllable());
}

TEST_F(InGameCourseMatch, TheWaitsEndOnTheirOwnPhaseTriggerNumberAndCoolDown)
{
    VTHeroController& hero = BeginRace();
    // Two waits are open at the same time and share the counter, so IsCompleted is asked as well
    // to tell which of them ended.
    auto phase = Ready(std::make_unique<AwaitPhaseCommand>());
    phase->SetTargetPhase(GamePhase::Running);
    phase->Execute();
    auto trigger = Ready(std::make_unique<TriggerCollisionCommand>());
    trigger->SetTargetTriggerNumber(3);
    trigger->Execute();
    EXPECT_EQ(completions, 0);

    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    EXPECT_TRUE(phase->IsCompleted()) << "completed as the race began";
    EXPECT_EQ(completions, 1);

    // The first argument is the id and the second the number that is compared. Here the id equals
    // the target 3 but the number is 2, so a command that compared the wrong argument would
    // complete at this line.
    LevelObjects::TutorialTriggerEvent::Trigger(3, 2);
    LevelObjects::TutorialTriggerEvent::Trigger(7, 1);
    EXPECT_FALSE(trigger->IsCompleted()) << "other numbers do not count, whatever their id";
    LevelObjects::TutorialTriggerEvent::Trigger(7, 3);
    EXPECT_TRUE(trigger->IsCompleted());
    EXPECT_EQ(completions, 2);
    LevelObjects::TutorialTriggerEvent::Trigger(7, 3);
    EXPECT_EQ(completions, 2) << "it stopped listening";

    // An empty slot: one frame later.
    hero.ItemSlots.Clear();
    auto cooldown = Ready(std::make_unique<AwaitItemCooldownCommand>());
    cooldown->Execute();
    EXPECT_EQ(completions, 2) << "never inside Execute";
    // The counter still stood at 2 right after Execute, so the third completion must come from
    // these frames.
    Step(2);
    EXPECT_EQ(completions, 3);
}

TEST_F(InGameCourseMatch, TheSkillGaugeSetsTheCoolDownTheGaugeNeedsAndTheWaitEndsWithIt)
{
    // The skill manager the runners record their skills and cool-downs with, as the game's launch makes it.
    SkillManager::Instance();
    VTHeroController& hero = BeginRace();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    StatsStorage* stats = StatsManager::Instance().Get(hero.PlayerRef());
    ASSERT_NE(stats, nullptr);
    const Data::HeroData* heroData = Data::DataManager::Instance().GetHero(hero.DataID.Get());
    ASSERT_NE(heroData, nullptr);
    const auto* skill = Data::DataManager::Instance().Skills().Find(heroData->SkillId);
    // Find gives a pointer to the table's entry, which is itself a pointer. The first test covers
    // an id that is not in the table, the second an entry that holds null.
    ASSERT_TRUE(skill != nullptr && *skill != nullptr);
    const bool combo = (*skill)->StateType == Data::SkillStateType::Combo;
    const float cost = stats->GetValue(Data::StatType::SkillCost, 0.0f);
    const float recovery = stats->GetValue(Data::StatType::SkillRecovery, 0.0f);
    // The recovery is also the divisor in the expected waiting time below, so zero must stop the
    // test here.
    ASSERT_GT(recovery, 0.0f) << "the shipped runner earns its gauge back";
    const std::string guid = hero.PlayerRef().ToString();
    const auto ready = [&] { return ISkillManager::Instance()->IsSkillReady(guid, heroData->SkillId); };

    // Short of the cost by a second's recovery: ready about a second later (a combo skill at once).
    auto gauge = Ready(std::make_unique<SetSkillGaugeCommand>());
    // With a cost of 100 and a recovery of 20 per second the gauge is set to 80, and the missing
    // 20 take one second. With a cost of 10 and the same recovery the gauge stops at 0 and the
    // missing 10 take half a second, which is why the expected time below is the smaller of 1 and
    // cost divided by recovery.
    gauge->SetSkillGaugeToSet(std::max(0.0f, cost - recovery));
    gauge->Execute();
    EXPECT_EQ(completions, 1);
    auto full = Ready(std::make_unique<AwaitSkillFullCommand>());
    const double began = Platform::Time::TimeAsDouble();
    full->Execute();
    if (combo)
    {
        EXPECT_TRUE(ready());
    }
    else
    {
        // The default of -1 keeps a missing stat apart from a gauge of 0, which is a valid result
        // when the recovery is larger than the cost.
        EXPECT_FLOAT_EQ(stats->GetValue(Data::StatType::SkillGauge, -1.0f), std::max(0.0f, cost - recovery));
        EXPECT_FALSE(ready());
    }
    ASSERT_GE(StepUntil([&] { return completions == 2; }, 300), 0);
    EXPECT_TRUE(ready()) << "the wait ends with the cool-down";
    EXPECT_NEAR(Platform::Time::TimeAsDouble() - began,
                combo ? 0.0 : std::min(1.0, static_cast<double>(cost / recovery)), 0.1);

    // A full gauge: no cool-down at all.
    auto fill = Ready(std::make_unique<SetSkillGaugeCommand>());
    // The skill is already ready at this point, so the check after the next frame shows that a
    // full gauge starts no new cool-down.
    fill->SetSkillGaugeToSet(cost);
    fill->Execute();
    Step();
    EXPECT_TRUE(ready());
}

TEST_F(InGameCourseMatch, DeadZoneCommandsAreSentAtOnceOrAfterTheirFrames)
{
    BeginRace();
    // The counts below are exact, so the recorder is created after the race has been set up and
    // leaves out dead-zone events sent before then.
    BusRecorder<DeadZoneEvent> zone;
    auto now = Ready(std::make_unique<DeadZoneCommand>());
    now->SetEvent(DeadZoneEvent::E::StartImmediately);
    now->Execute();
    ASSERT_EQ(zone.events.size(), 1u) << "no frames: inside Execute";
    EXPECT_EQ(zone.events.back().EventType, DeadZoneEvent::E::StartImmediately);
    EXPECT_EQ(completions, 1);

    auto later = Ready(std::make_unique<DeadZoneCommand>());
    later->SetEvent(DeadZoneEvent::E::Stop);
    later->SetAwaitFrameCount(3);
    later->Execute();
    // Two frames are one short of the three asked for, so neither the event nor the completion may
    // have come yet. The bounded wait that follows then lets both arrive.
    Step(2);
    EXPECT_EQ(zone.events.size(), 1u);
    EXPECT_EQ(completions, 1);
    ASSERT_GE(StepUntil([&] { return completions == 2; }, 10), 0);
    ASSERT_EQ(zone.events.size(), 2u);
    EXPECT_EQ(zone.events.back().EventType, DeadZoneEvent::E::Stop);
}

} // namespace
} // namespace Vantrel::Engine::Testing
