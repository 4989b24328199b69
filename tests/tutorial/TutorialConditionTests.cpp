// The tutorial's start conditions, each evaluated by the observer of its class from the account, the data
// tables, the loaded scene, the top screen or a direct start request; and the observers, which ask the runner
// for a start only when a condition has just completed.

#include "data/tables/AccountLevelData.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/HeroLevelData.h"
#include "data/tables/ItemUpgradeData.h"
#include "data/tables/MasteryLevelData.h"
#include "data/tables/WelcomeAttendanceData.h"
#include "framework/scene/SceneLoadingHandler.h"
#include "framework/ui/TypeUIInfo.h"
#include "framework/ui/UIDepthChangeEvent.h"
#include "match/core/backend/UserDataSyncEvent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "tests/support/tutorial/StandInSceneManager.h"
#include "tests/support/tutorial/TutorialRunnerFixture.h"
#include "tutorial/conditions/AccountIncreaseCondition.h"
#include "tutorial/conditions/AccountLevelCondition.h"
#include "tutorial/conditions/AttendanceClaimableCondition.h"
#include "tutorial/conditions/CompletePreviousStepCondition.h"
#include "tutorial/conditions/MasteryIncreaseCondition.h"
#include "tutorial/conditions/PowerUpUpgradableCondition.h"
#include "tutorial/conditions/RunnerUpgradableCondition.h"
#include "tutorial/conditions/SceneInitCondition.h"
#include "tutorial/conditions/TaskClaimableCondition.h"
#include "tutorial/conditions/TryStartDirectCondition.h"
#include "tutorial/conditions/UIDepthCondition.h"
#include "tutorial/observers/TaskClaimableObserver.h"
#include "tutorial/observers/UserDataSyncObserver.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Tutorial
{
namespace
{

using TaskState = Vantrel::Testing::TutorialRunnerFixture::TaskState;

// Two screen classes for the top-screen condition.
class ConditionDeckScreen final : public Platform::Behaviour
{
};
// Never the target of the condition; it stands for a different screen on top.
class ConditionShopScreen final : public Platform::Behaviour
{
};

// Gives the tests one way to change the account, one to set up observed conditions and one to
// count start attempts. The usual order is Observe first, then Sync or another event, then a look
// at the condition's flag.
class TutorialConditionFixture : public Vantrel::Testing::TutorialRunnerFixture
{
protected:
    // Fills the data store from the content set. The store is a singleton, so the conditions and
    // the helpers below read the same tables.
    static void LoadTables()
    {
        auto tables = Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        Data::DataManager::Instance().ConvertToData(*tables);
    }
    static const Data::DataStore& Tables() { return Data::DataManager::Instance(); }

    // The account replaced by a copy that the change shapes, then synchronised as the frontend client does.
    void Sync(const std::function<void(UserData&)>& change)
    {
        // The change works on a copy, so the data held until now is not altered under those who
        // still point to it.
        auto next = std::make_shared<UserData>(accounts->UserData());
        change(*next);
        // Must come before the event: the observers react during Trigger, and the conditions look
        // at the account held here.
        accounts->SetUserData(next);
        UserDataSyncEvent::Trigger(next);
    }

    // One scenario of the step holding the conditions, with its observers active.
    void Observe(TutorialStep step, std::vector<std::unique_ptr<TutorialCondition>> conditions)
    {
        std::vector<std::unique_ptr<TutorialScenario>> scenarios;
        scenarios.push_back(MakeScenario(step, {{Command()}}));
        for (auto& condition : conditions)
        {
            // The scenario takes ownership, so a test reaches the conditions afterwards through
            // Condition or Scenarios.
            scenarios.back()->AddCondition(std::move(condition));
        }
        // The scenarios must be in place first, as the observers are made for the conditions found
        // in them. Activation can already evaluate a condition, for example an account level that
        // is met from the start.
        Invoker().SetScenarios(std::move(scenarios));
        Invoker().ActivateObservers();
    }

    // The runner's start attempts so far: each one begins with the step None, which is always done.
    int StartAttempts() const
    {
        // Counts over the whole log history, so a test takes the number beforehand and compares
        // the difference.
        int attempts = 0;
        for (const auto& record : Core::DebugPrint::History())
        {
            // The comparison adds 1 or 0. It needs the runner's message word for word; with other
            // wording the count would stay at 0.
            attempts +=
                record.LogTag == TutorialInvoker::kLogTag && record.LogMsg == "Already Completed None";
        }
        return attempts;
    }

    // Looks only at the first scenario, with conditions numbered in the order given to Observe. A
    // wrong index throws from at instead of reading past the end.
    const TutorialCondition& Condition(std::size_t index = 0) const
    {
        return *invoker->Scenarios().at(0)->Conditions().at(index);
    }

    // The tests set its current scene before they raise the scene-loaded event.
    Vantrel::Testing::StandInSceneManager scenes;
};

// Builds a condition of class T, lets the optional setUp shape it while its own type is still
// known, and returns it as the base. As T is named by the caller, a lambda taking auto& receives a
// T&.
template <class T> std::unique_ptr<TutorialCondition> Made(const std::function<void(T&)>& setUp = {})
{
    auto condition = std::make_unique<T>();
    condition->SetName(typeid(T).name());
    // Without a setUp the function is empty, and calling it would throw.
    if (setUp)
    {
        setUp(*condition);
    }
    return condition;
}

// ---- each condition's rule

struct ConditionCase
{
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    bool tables; // the data store holds the content set's tables
    // A factory and not a finished condition: the table of cases is built before main, while the
    // condition is wanted only inside the running test.
    std::function<std::unique_ptr<TutorialCondition>()> make;
    // Changes the facts and raises the observer's source; the fixture is the test's.
    std::function<void(TutorialConditionFixture&)> act;
    // Chosen as the opposite of the expected flag where the condition must decide. In the cases
    // that keep their flag both are true, so a condition that wrongly judged missing data as unmet
    // would be seen.
    bool before;   // the flag set before the change
    bool expected; // the flag after it
};

// The fixture already derives from Test, so only the parameter interface is added. The public
// members pass on protected ones, because the lambdas of the table are not members and could not
// reach them.
class TutorialConditionRuleTest : public TutorialConditionFixture,
                                  public ::testing::WithParamInterface<ConditionCase>
{
public:
    // The qualified name calls the base's function; unqualified, this one would call itself.
    void Sync(const std::function<void(UserData&)>& change) { TutorialConditionFixture::Sync(change); }
    // Leaves the account holder in place but with no user data in it.
    void Unhold() { accounts->SetUserData(nullptr); }
    void Open(TutorialStep step, TaskState state) { SetTask(step, state); }
    Vantrel::Testing::StandInSceneManager& Scenes() { return scenes; }
};

TEST_P(TutorialConditionRuleTest, SetsItsFlagFromItsObserversFacts)
{
    const ConditionCase& c = GetParam();
    // Comes before the condition is made and observed, so activation finds the tables too.
    if (c.tables)
    {
        LoadTables();
    }
    std::vector<std::unique_ptr<TutorialCondition>> conditions;
    conditions.push_back(c.make());
    Observe(TutorialStep::Attendance, std::move(conditions));
    // Set after Observe, since activation may already have evaluated the condition and would
    // overwrite an earlier value. The cast is allowed because Made creates the object as
    // non-const; only the access through the scenario is const.
    const_cast<TutorialCondition&>(Condition()).SetComplete(c.before);
    // Has to raise the event its observer listens to. A mere change of facts would leave the flag
    // at its starting value.
    c.act(*this);
    EXPECT_EQ(Condition().IsComplete(), c.expected);
}

// The first record of a table, for the facts that make a table-reading condition complete.
std::string FirstAccountTask()
{
    // Needs loaded tables with at least one record. The cases call it inside their act, which runs
    // after LoadTables, and not while the table of cases is built.
    return Data::DataManager::Instance().AccountLevelData().begin()->second->TaskId;
}
std::string FirstAttendanceTask()
{
    return Data::DataManager::Instance().WelcomeAttendanceData().begin()->second->TaskId;
}
std::string FirstMasteryTask()
{
    // This table is nested: the first group is taken, then the first record in it.
    return Data::DataManager::Instance().MasteryLevelData().begin()->second->begin()->second->TaskId;
}

// An item of the first rarity with an upgrade table, at the given level, with that level's costs met (or
// not).
DeckItem UpgradeItem(bool topLevel, bool afford)
{
    // The level table comes as a pointer into the data store, so the bindings refer to the stored
    // tables and copy nothing.
    const auto& [rarity, levels] = *Data::DataManager::Instance().ItemUpgradeData().begin();
    // Starting from the far ends lets the first level replace both values. The search does not
    // rely on the order of the levels.
    std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
    std::int32_t highest = std::numeric_limits<std::int32_t>::min();
    for (const auto& [level, record] : *levels)
    {
        lowest = std::min(lowest, level);
        highest = std::max(highest, level);
    }
    DeckItem item;
    item.ItemId = 11;
    item.RarityType = rarity;
    item.Level = topLevel ? highest : lowest;
    // The cost is that of the level the item has now. The level was taken from this same table, so
    // the lookup finds it.
    const auto& cost = *levels->Find(item.Level);
    // Either exactly enough or one card short: at a cost of 10 the item has 10 or 9.
    item.Count = afford ? cost->CardCost : cost->CardCost - 1;
    return item;
}

// The same search for lowest and highest level, in the table of the first runner. Unlike the item
// it carries no cards; a case pays through the account's hero material and gold.
UserHero UpgradeRunner(bool topLevel)
{
    const auto& [heroId, levels] = *Data::DataManager::Instance().HeroesLevelData().begin();
    std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
    std::int32_t highest = std::numeric_limits<std::int32_t>::min();
    for (const auto& [level, record] : *levels)
    {
        lowest = std::min(lowest, level);
        highest = std::max(highest, level);
    }
    UserHero hero;
    hero.HeroId = heroId;
    hero.Level = topLevel ? highest : lowest;
    return hero;
}

// Looks up the runner's level table and in it the record of his present level. Neither lookup is
// checked, so the runner must come from the loaded tables, as those of UpgradeRunner do.
const Data::HeroLevelData& RunnerCost(const UserHero& hero)
{
    return **(*Data::DataManager::Instance().HeroesLevelData().Find(hero.HeroId))->Find(hero.Level);
}

using Rule = TutorialConditionRuleTest;

// Each row makes a condition, changes the facts and names the flag before and after. The act
// receives the base fixture and casts it down to Rule, which holds because the suite's tests are
// of that class. In the task rows 1 or 2 stands for a claimable reward and -1 for one already
// claimed. So -1 completes the previous-step condition but clears the claimable ones.
const ConditionCase kConditionCases[] = {
    {"AccountLevelReached", false,
     [] { return Made<AccountLevelCondition>([](auto& c) { c.SetAccountLevel(3); }); },
     [](TutorialConditionFixture& f)
     { static_cast<Rule&>(f).Sync([](UserData& u) { u.SetAccountLevel(3); }); },
     false, true},
    {"AccountLevelBelow", false,
     [] { return Made<AccountLevelCondition>([](auto& c) { c.SetAccountLevel(4); }); },
     [](TutorialConditionFixture& f)
     { static_cast<Rule&>(f).Sync([](UserData& u) { u.SetAccountLevel(3); }); },
     true, false},
    {"AccountLevelWithoutAccountKeepsItsFlag", false,
     [] { return Made<AccountLevelCondition>([](auto& c) { c.SetAccountLevel(99); }); },
     [](TutorialConditionFixture& f)
     {
         // The event still carries user data, with no level set. The flag stays true all the same,
         // so the condition goes by the held account and not by the event's data.
         static_cast<Rule&>(f).Unhold();
         UserDataSyncEvent::Trigger(std::make_shared<UserData>());
     },
     true, true},
    {"PreviousStepDone", false,
     [] {
         return Made<CompletePreviousStepCondition>([](auto& c)
                                                    { c.SetTargetStep(TutorialStep::Attendance); });
     },
     [](TutorialConditionFixture& f)
     { static_cast<Rule&>(f).Sync([](UserData& u) { u.SetTaskClaimable("tu_attendance", -1); }); },
     false, true},
    {"PreviousStepOpen", false,
     [] {
         // The step's task is claimable but not yet claimed, which does not count as done.
         return Made<CompletePreviousStepCondition>([](auto& c) { c.SetTargetStep(TutorialStep::PowerUps); });
     },
     [](TutorialConditionFixture& f)
     { static_cast<Rule&>(f).Sync([](UserData& u) { u.SetTaskClaimable("tu_powerups", 1); }); },
     true, false},
    {"AccountRewardClaimable", true, [] { return Made<AccountIncreaseCondition>(); },
     [](TutorialConditionFixture& f)
     { static_cast<Rule&>(f).Sync([](UserData& u) { u.SetTaskClaimable(FirstAccountTask(), 2); }); },
     false, true},
    {"AccountRewardClaimedOnly", true, [] { return Made<AccountIncreaseCondition>(); },
     [](TutorialConditionFixture& f)
     { static_cast<Rule&>(f).Sync([](UserData& u) { u.SetTaskClaimable(FirstAccountTask(), -1); }); },
     true, false},
    {"AccountRewardWithoutTablesKeepsItsFlag", false, [] { return Made<AccountIncreaseCondition>(); },
     [](TutorialConditionFixture& f)
     { static_cast<Rule&>(f).Sync([](UserData& u) { u.SetTaskClaimable("x", 1); }); },
     true, true},
    {"AttendanceClaimable", true, [] { return Made<AttendanceClaimableCondition>(); },
     [](TutorialConditionFixture& f)
     { static_cast<Rule&>(f).Sync([](UserData& u) { u.SetTaskClaimable(FirstAttendanceTask(), 1); }); },
     false, true},
    {"AttendanceNotClaimable", true, [] { return Made<AttendanceClaimableCondition>(); },
     [](TutorialConditionFixture& f) { static_cast<Rule&>(f).Sync([](UserData&) {}); }, true, false},
    {"MasteryClaimable", true, [] { return Made<MasteryIncreaseCondition>(); },
     [](TutorialConditionFixture& f)
     { static_cast<Rule&>(f).Sync([](UserData& u) { u.SetTaskClaimable(FirstMasteryTask(), 1); }); },
     false, true},
    {"MasteryWithoutTablesKeepsItsFlag", false, [] { return Made<MasteryIncreaseCondition>(); },
     [](TutorialConditionFixture& f) { static_cast<Rule&>(f).Sync([](UserData&) {}); }, true, true},
    {"TaskClaimable", false,
     [] { return Made<TaskClaimableCondition>([](auto& c) { c.SetTargetTaskId("mission-7"); }); },
     [](TutorialConditionFixture& f)
     { static_cast<Rule&>(f).Sync([](UserData& u) { u.SetTaskClaimable("mission-7", 1); }); },
     false, true},
    {"TaskClaimed", false,
     [] { return Made<TaskClaimableCondition>([](auto& c) { c.SetTargetTaskId("mission-7"); }); },
     [](TutorialConditionFixture& f)
     { static_cast<Rule&>(f).Sync([](UserData& u) { u.SetTaskClaimable("mission-7", -1); }); },
     true, false},
    {"PowerUpAffordable", true, [] { return Made<PowerUpUpgradableCondition>(); },
     [](TutorialConditionFixture& f)
     {
         static_cast<Rule&>(f).Sync(
             [](UserData& u)
             {
                 // The cards match the cost exactly, so having just enough must be accepted.
                 u.OwnedDeckItems = {UpgradeItem(false, true)};
                 // Gold is no obstacle here; only the cards and the level can decide.
                 u.SetGold(std::numeric_limits<std::int32_t>::max());
             });
     },
     false, true},
    {"PowerUpShortOfCards", true, [] { return Made<PowerUpUpgradableCondition>(); },
     [](TutorialConditionFixture& f)
     {
         static_cast<Rule&>(f).Sync(
             [](UserData& u)
             {
                 // One card short while gold is plentiful, so the flag can fall only because of
                 // the cards.
                 u.OwnedDeckItems = {UpgradeItem(false, false)};
                 u.SetGold(std::numeric_limits<std::int32_t>::max());
             });
     },
     true, false},
    {"PowerUpAtTheTopLevel", true, [] { return Made<PowerUpUpgradableCondition>(); },
     [](TutorialConditionFixture& f)
     {
         static_cast<Rule&>(f).Sync(
             [](UserData& u)
             {
                 DeckItem top = UpgradeItem(true, true);
                 // Replaces the count set by the helper with the largest possible. With cards and
                 // gold both plentiful, only the top level is left as the reason for refusal.
                 top.Count = std::numeric_limits<std::int32_t>::max();
                 u.OwnedDeckItems = {top};
                 u.SetGold(std::numeric_limits<std::int32_t>::max());
             });
     },
     true, false},
    {"RunnerAffordable", true, [] { return Made<RunnerUpgradableCondition>(); },
     [](TutorialConditionFixture& f)
     {
         static_cast<Rule&>(f).Sync(
             [](UserData& u)
             {
                 const UserHero hero = UpgradeRunner(false);
                 u.Heroes = {hero};
                 // Exactly the material needed, as in the next case, so that gold alone separates
                 // the two.
                 u.SetHeroMaterial(RunnerCost(hero).UpgradeCardCost);
                 // One above the cost, and RunnerShortOfGold has one below: at a cost of 100, gold
                 // of 101 passes and 99 fails.
                 u.SetGold(static_cast<std::int32_t>(RunnerCost(hero).UpgradeCost) + 1);
             });
     },
     false, true},
    {"RunnerShortOfGold", true, [] { return Made<RunnerUpgradableCondition>(); },
     [](TutorialConditionFixture& f)
     {
         static_cast<Rule&>(f).Sync(
             [](UserData& u)
             {
                 const UserHero hero = UpgradeRunner(false);
                 u.Heroes = {hero};
                 u.SetHeroMaterial(RunnerCost(hero).UpgradeCardCost);
                 u.SetGold(static_cast<std::int32_t>(RunnerCost(hero).UpgradeCost) - 1);
             });
     },
     true, false},
    {"RunnerAtTheTopLevel", true, [] { return Made<RunnerUpgradableCondition>(); },
     [](TutorialConditionFixture& f)
     {
         static_cast<Rule&>(f).Sync(
             [](UserData& u)
             {
                 u.Heroes = {UpgradeRunner(true)};
                 // Material and gold are both at their largest, so the refusal can come only from
                 // the level.
                 u.SetHeroMaterial(std::numeric_limits<std::int32_t>::max());
                 u.SetGold(std::numeric_limits<std::int32_t>::max());
             });
     },
     true, false},
    {"LobbyLoaded", false,
     [] { return Made<SceneInitCondition>([](auto& c) { c.SetTargetScene(SceneType::LOBBY); }); },
     [](TutorialConditionFixture& f)
     {
         // Set before the event, which carries no scene itself; the condition has to look up the
         // current one when it is called.
         static_cast<Rule&>(f).Scenes().current = SceneType::LOBBY;
         Core::SceneLoadingHandler::OnEverySceneLoaded().Invoke();
     },
     false, true},
    {"AnotherSceneLoaded", false,
     [] { return Made<SceneInitCondition>([](auto& c) { c.SetTargetScene(SceneType::LOBBY); }); },
     [](TutorialConditionFixture& f)
     {
         // The same event with another scene must clear the flag, so a finished load is not enough
         // by itself.
         static_cast<Rule&>(f).Scenes().current = SceneType::LEVEL_EDITOR;
         Core::SceneLoadingHandler::OnEverySceneLoaded().Invoke();
     },
     true, false},
    {"StartAskedForTheStep", false,
     []
     { return Made<TryStartDirectCondition>([](auto& c) { c.SetTargetStep(TutorialStep::Matchmaking); }); },
     [](TutorialConditionFixture&)
     { TutorialInvoker::Instance()->TryStartTutorial(TutorialStep::Matchmaking); },
     false, true},
    {"StartAskedForAnotherStep", false,
     []
     { return Made<TryStartDirectCondition>([](auto& c) { c.SetTargetStep(TutorialStep::Matchmaking); }); },
     [](TutorialConditionFixture&)
     { TutorialInvoker::Instance()->TryStartTutorial(TutorialStep::CreateMap); },
     true, false},
};

// Names each test after its case instead of its index, so a row can be added in the middle without
// renaming the others.
INSTANTIATE_TEST_SUITE_P(Cases, TutorialConditionRuleTest, ::testing::ValuesIn(kConditionCases),
                         [](const ::testing::TestParamInfo<ConditionCase>& info)
                         { return std::string(info.param.name); });

// ---- the top screen

TEST_F(TutorialConditionFixture, TheTopScreenConditionWantsItsClassOnTopAndActive)
{
    std::vector<std::unique_ptr<TutorialCondition>> conditions;
    conditions.push_back(Made<UIDepthCondition>(
        [](UIDepthCondition& c)
        { c.SetTargetUIClass(Tools::ClassTypeReference::Of<ConditionDeckScreen>()); }));
    Observe(TutorialStep::PowerUps, std::move(conditions));
    // Each screen class sits on its own object, so the deck can be hidden without touching the
    // shop.
    Platform::GameObject& deck = Platform::GameObject::Create("Deck");
    Platform::GameObject& shop = Platform::GameObject::Create("Shop");
    deck.AddComponent<ConditionDeckScreen>();
    shop.AddComponent<ConditionShopScreen>();
    // Ties the screen's type to its object. The condition needs both: the type for the class, the
    // object for being active.
    const auto deckInfo =
        std::make_shared<Core::TypeUIInfo>(Tools::SystemType::Of<ConditionDeckScreen>(), &deck, nullptr);
    const auto shopInfo =
        std::make_shared<Core::TypeUIInfo>(Tools::SystemType::Of<ConditionShopScreen>(), &shop, nullptr);

    struct TopCase
    {
        const char* name;
        std::shared_ptr<Core::TypeUIInfo> top;
        bool deckActive;
        bool expected;
    };
    // The rows run in order on one condition, each starting from the flag the last one left. The
    // expected flags are true, false, false, false, true. The last row shows that the condition
    // can complete again after the others cleared it.
    for (const TopCase& c :
         {TopCase{"deck on top", deckInfo, true, true}, TopCase{"shop on top", shopInfo, true, false},
          TopCase{"deck on top, hidden", deckInfo, false, false},
          TopCase{"nothing open", nullptr, true, false}, TopCase{"deck again", deckInfo, true, true}})
    {
        // Must come before the event, as the condition is judged while the event is raised.
        deck.SetActive(c.deckActive);
        // A null top stands for no open screen and goes with depth 0; otherwise the depth is 1.
        UIDepthChangeEvent::Trigger(c.top, c.top != nullptr ? 1 : 0);
        EXPECT_EQ(Condition().IsComplete(), c.expected) << c.name;
    }
}

// ---- the observers

TEST_F(TutorialConditionFixture, AsksForOneStartWhenConditionsJustCompleteAndNoneWhenTheyStay)
{
    std::vector<std::unique_ptr<TutorialCondition>> conditions;
    conditions.push_back(Made<TaskClaimableCondition>([](auto& c) { c.SetTargetTaskId("a"); }));
    conditions.push_back(Made<TaskClaimableCondition>([](auto& c) { c.SetTargetTaskId("b"); }));
    Observe(TutorialStep::CreateMap, std::move(conditions));
    // Taken after activation, so an attempt made while the observers were set up is not counted.
    const int before = StartAttempts();

    // Both tasks change inside one Sync, which raises a single event. Two calls would raise two
    // and could ask twice.
    Sync(
        [](UserData& u)
        {
            u.SetTaskClaimable("a", 1);
            u.SetTaskClaimable("b", 1);
        });
    EXPECT_EQ(StartAttempts(), before + 1) << "two conditions completing on one event ask once";
    // Raises the event without changing a fact.
    Sync([](UserData&) {});
    EXPECT_EQ(StartAttempts(), before + 1) << "conditions that stay complete ask nothing";
    // Makes "a" incomplete so that it can complete once more; "b" stays complete throughout.
    Sync([](UserData& u) { u.SetTaskClaimable("a", -1); });
    EXPECT_FALSE(Condition(0).IsComplete());
    EXPECT_EQ(StartAttempts(), before + 1) << "a condition turning incomplete asks nothing";
    Sync([](UserData& u) { u.SetTaskClaimable("a", 1); });
    // Only "a" turned from incomplete to complete, and that alone is enough for the second
    // attempt.
    EXPECT_EQ(StartAttempts(), before + 2);
}

TEST_F(TutorialConditionFixture, SharesOneObserverPerClassAndRebuildsThemAtSignOut)
{
    // Two scenarios with the same two classes of condition give four conditions but only two
    // observers, each with two listeners.
    std::vector<std::unique_ptr<TutorialScenario>> scenarios;
    for (TutorialStep step : {TutorialStep::Attendance, TutorialStep::PowerUps})
    {
        scenarios.push_back(MakeScenario(step, {{Command()}}));
        scenarios.back()->AddCondition(Made<TaskClaimableCondition>([](auto& c) { c.SetTargetTaskId("a"); }));
        scenarios.back()->AddCondition(Made<AccountLevelCondition>([](auto& c) { c.SetAccountLevel(1); }));
    }
    Invoker().SetScenarios(std::move(scenarios));
    Invoker().ActivateObservers();
    ASSERT_EQ(Invoker().ObserverCount(), 2U);
    TutorialConditionObserver* tasks = Invoker().Observer(typeid(TaskClaimableObserver));
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(tasks->ListenerCount(), 2U);
    // No event was raised before this line, so the flag can only come from activation. It belongs
    // to the second scenario's account level condition.
    EXPECT_TRUE(Invoker().Scenarios()[1]->Conditions()[1]->IsComplete())
        << "the account level is read at activation";

    Invoker().OnSignOut();
    EXPECT_EQ(Invoker().ObserverCount(), 2U);
    // Looked up again instead of using tasks, because sign-out has replaced the observers and the
    // old pointer no longer counts.
    ASSERT_NE(Invoker().Observer(typeid(TaskClaimableObserver)), nullptr);
    EXPECT_EQ(Invoker().Observer(typeid(TaskClaimableObserver))->ListenerCount(), 2U);
    // One listener for each of the two new observers; 4 would mean that the old ones were still
    // attached.
    EXPECT_EQ(Platform::EventBus::ListenerCount<UserDataSyncEvent>(), 2U)
        << "the disposed observers stopped listening";

    Invoker().Clear();
    EXPECT_EQ(Invoker().ObserverCount(), 0U);
    EXPECT_EQ(Platform::EventBus::ListenerCount<UserDataSyncEvent>(), 0U);
    // Clear removes the observers but keeps the scenarios, so their conditions can still be read
    // here.
    EXPECT_FALSE(Invoker().Scenarios()[1]->Conditions()[1]->IsComplete()) << "the conditions were reset";
}

TEST_F(TutorialConditionFixture, ASatisfiedScenarioStartsFromItsObserver)
{
    // The step's own task is left open, so the scenario is not passed over as already done. The
    // condition watches a different task, "day-1".
    SetTask(TutorialStep::Attendance, TaskState::Open);
    std::vector<std::unique_ptr<TutorialCondition>> conditions;
    conditions.push_back(Made<TaskClaimableCondition>([](auto& c) { c.SetTargetTaskId("day-1"); }));
    Observe(TutorialStep::Attendance, std::move(conditions));
    // Observing alone starts nothing while the condition is unmet, so the start below comes from
    // the Sync.
    EXPECT_FALSE(Invoker().IsPlayingTutorial());

    Sync([](UserData& u) { u.SetTaskClaimable("day-1", 1); });
    EXPECT_TRUE(Invoker().IsPlayingTutorial({TutorialStep::Attendance}));
    // The scenario is still running at this point and is ended before the fixture is torn down.
    Invoker().CancelCurrentScenario();
}

} // namespace
} // namespace Vantrel::Engine::Tutorial
