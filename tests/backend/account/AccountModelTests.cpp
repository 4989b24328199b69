/*
 * Checks the account's own behaviour: which setters ask for a save, how tasks are sorted into
 * lists, how experience and remaining time are worked out, and when the sync event is raised. The
 * fixture installs a counting manager as the shared instance, so a save asked for by any account
 * object lands in its counter. The setters run through one table of cases, each on a fresh
 * account; the remaining rules have a test each. The skin record at the end needs no fixture.
 */
#include "AccountFixture.h"

#include "data/tables/CharacterSkinData.h"
#include "match/core/backend/CharacterSkin.h"
#include "match/core/backend/UserDataSyncEvent.h"
#include "platform/toolkit/EventListener.h"

#include <functional>

namespace Vantrel::Engine::Testing
{
namespace
{

// The account's own rules, with a manager that counts the saves its setters ask for.
class AccountModel : public AccountFixture
{
protected:
    // The base comes first, so the counting manager is the instance in force when the test body
    // starts, whatever was installed before.
    void SetUp() override
    {
        AccountFixture::SetUp();
        IUserDataManager::SetInstance(&counting);
    }

    // The instance is cleared before the base takes the engine down and before `counting` ends
    // with the fixture, so nothing can call a manager that is gone.
    void TearDown() override
    {
        IUserDataManager::SetInstance(nullptr);
        AccountFixture::TearDown();
    }

    CountingManager counting;
};

// One row of the setter table: `set` changes a fresh account, `stored` judges the result, and the
// two numbers are exact totals, so one save too many fails just as a missing one does.
struct SetterCase
{
    const char* name;
    std::function<void(UserData&)> set;
    std::function<bool(const UserData&)> stored;
    int saves;
    int refreshes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SetterCase. Without it a failure message would show the raw bytes of the struct instead of the
// case's name.
void PrintTo(const SetterCase& c, std::ostream* os)
{
    *os << c.name;
}

// AccountModel already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AccountSetter : public AccountModel, public ::testing::WithParamInterface<SetterCase>
{
};

TEST_P(AccountSetter, StoresAndSavesByItsRule)
{
    // This is not the account the manager holds: the saves are counted because the setters go
    // through the shared manager instance.
    UserData account;

    GetParam().set(account);

    EXPECT_TRUE(GetParam().stored(account));
    EXPECT_EQ(counting.saves, GetParam().saves);
    EXPECT_EQ(topFrame.refreshes, GetParam().refreshes);
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation. Most cases read back the value they set. Mmr is checked through what is derived
// from it, 1.5 giving 3021 trophies, and Nickname must also end the first launch. Gold is the one
// case that expects a refresh of the top frame.
INSTANTIATE_TEST_SUITE_P(
    Setters, AccountSetter,
    ::testing::Values(SetterCase{"UserId", [](UserData& a) { a.SetUserId("u"); },
                                 [](const UserData& a) { return a.UserId() == "u"; }, 1, 0},
                      SetterCase{"Nickname", [](UserData& a) { a.SetNickname("N"); },
                                 [](const UserData& a) { return a.Nickname() == "N" && !a.IsFirstLaunch(); },
                                 1, 0},
                      SetterCase{"RunnerTag", [](UserData& a) { a.SetRunnerTag("N#1"); },
                                 [](const UserData& a) { return a.RunnerTag() == "N#1"; }, 1, 0},
                      SetterCase{"AccountLevel", [](UserData& a) { a.SetAccountLevel(3); },
                                 [](const UserData& a) { return a.AccountLevel() == 3; }, 1, 0},
                      SetterCase{"Exp", [](UserData& a) { a.SetExp(2.5f); },
                                 [](const UserData& a) { return a.Exp() == 2.5f; }, 1, 0},
                      SetterCase{"GoldRefreshesTheTopFrame", [](UserData& a) { a.SetGold(5); },
                                 [](const UserData& a) { return a.Gold() == 5; }, 1, 1},
                      SetterCase{"Gem", [](UserData& a) { a.SetGem(5); },
                                 [](const UserData& a) { return a.Gem() == 5; }, 1, 0},
                      SetterCase{"HeroMaterial", [](UserData& a) { a.SetHeroMaterial(5); },
                                 [](const UserData& a) { return a.HeroMaterial() == 5; }, 1, 0},
                      SetterCase{"BoxTicket", [](UserData& a) { a.SetBoxTicket(5); },
                                 [](const UserData& a) { return a.BoxTicket() == 5; }, 1, 0},
                      SetterCase{"Ranked", [](UserData& a) { a.SetRanked(true); },
                                 [](const UserData& a) { return a.Ranked(); }, 1, 0},
                      SetterCase{"Mmr", [](UserData& a) { a.SetMmr(1.5f); },
                                 [](const UserData& a) { return a.Trophies() == 3021; }, 1, 0},
                      SetterCase{"SelectedHeroId", [](UserData& a) { a.SetSelectedHeroId(4); },
                                 [](const UserData& a) { return a.SelectedHeroId() == 4; }, 1, 0},
                      SetterCase{"SelectedSkinId", [](UserData& a) { a.SetSelectedSkinId(4); },
                                 [](const UserData& a) { return a.SelectedSkinId() == 4; }, 1, 0},
                      SetterCase{"TaskStateSavesNothing", [](UserData& a) { a.SetTaskClaimable("t", 2); },
                                 [](const UserData& a)
                                 { return a.HasClaimable("t") && a.AllClaimableTaskIds().size() == 1; },
                                 0, 0},
                      SetterCase{"MissionSlotSavesNothing",
                                 [](UserData& a) {
                                     // Slot 3 is filled while the other slots were never set, and
                                     // must read back by the same index.
                                     a.SetPassMission(3, DailyMission{"p", MinDateTime(), {}, {}});
                                 },
                                 [](const UserData& a) { return a.GetPassMission(3).TaskId == "p"; }, 0, 0},
                      SetterCase{"ClearSavesNothing",
                                 [](UserData& a)
                                 {
                                     // SetGem alone would count one save, as the Gem case shows.
                                     // Holding and then dropping it leaves the counter at 0, so a
                                     // save made by Clear itself would be seen.
                                     a.HoldSaves();
                                     a.SetGem(9);
                                     a.DropHeldSaves();
                                     a.Clear();
                                 },
                                 [](const UserData& a) { return a.Gem() == 0; }, 0, 0},
                      SetterCase{"HeldSettersSaveOnceOnRelease",
                                 [](UserData& a)
                                 {
                                     // Each of these three setters saves once on its own; under
                                     // the hold they must add up to one save, made at the release,
                                     // and not three.
                                     a.HoldSaves();
                                     a.SetGem(1);
                                     a.SetNickname("x");
                                     a.SetMmr(2.0f);
                                     a.ReleaseSaves();
                                 },
                                 [](const UserData& a) { return a.Gem() == 1 && a.Nickname() == "x"; }, 1, 0},
                      SetterCase{"ReleaseWithoutASetterSavesNothing",
                                 [](UserData& a)
                                 {
                                     // A release saves only when a setter asked for it during the
                                     // hold. Nothing is stored here, so the check accepts any
                                     // account and the counter decides.
                                     a.HoldSaves();
                                     a.ReleaseSaves();
                                 },
                                 [](const UserData&) { return true; }, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountModel, ASetterWithoutAManagerOnlyStores)
{
    // `counting` still exists but is no longer installed, so its 0 shows that neither call found a
    // way to it. Both calls must also get by with no manager at all.
    IUserDataManager::SetInstance(nullptr);
    UserData account;

    account.SetGold(3);
    UserHero::Save();

    EXPECT_EQ(account.Gold(), 3);
    EXPECT_EQ(counting.saves, 0);
}

// The sign of the level decides: above zero is claimable (b with 2, e with 1), -1 is claimed (a),
// while 0 and -2 are in neither list. The level of d still reads back as -2, so an unlisted value
// is kept as given.
TEST_F(AccountModel, ClaimedAndClaimableTasksAreListedApart)
{
    UserData account;
    for (const auto& [id, level] : std::vector<std::pair<std::string, std::int32_t>>{
             {"b", 2}, {"a", -1}, {"c", 0}, {"d", -2}, {"e", 1}})
    {
        account.SetTaskClaimable(id, level);
    }

    EXPECT_EQ(account.AllClaimableTaskIds(), (std::vector<std::string>{"b", "e"}));
    EXPECT_EQ(account.AllClaimedTaskIds(), std::vector<std::string>{"a"});
    EXPECT_EQ(account.TaskCompletedLevel("d"), -2);
    EXPECT_FALSE(account.HasClaimable("d") || account.HasClaimed("d"));
}

// The result is the experience less the row's requirement, never below zero: 15 - 10 = 5, and 4 -
// 10 gives 0. Hero 1 at level 3 and hero 2 at level 2 have no row, so nothing is taken off and 15
// stays 15.
TEST_F(AccountModel, MasteryExperienceCountsFromTheLevelsRow)
{
    struct Case
    {
        std::int32_t heroId;
        std::int32_t masteryLevel;
        float exp;
        float fromLevel;
    };
    for (const Case& c : {Case{1, 2, 15.0f, 5.0f}, Case{1, 2, 4.0f, 0.0f}, Case{1, 3, 15.0f, 15.0f},
                          Case{2, 2, 15.0f, 15.0f}})
    {
        const UserHero hero(c.heroId, 1, c.masteryLevel, c.exp, std::vector<std::int32_t>{}, 0);
        EXPECT_FLOAT_EQ(hero.ExpFromCurLevel(), c.fromLevel)
            << c.heroId << " " << c.masteryLevel << " " << c.exp;
    }
}

TEST_F(AccountModel, TheAttendanceDayCountsDownToItsEnd)
{
    UserData account;
    // The account reads the clock again a little later, so at most two hours are left, and exactly
    // two if the clock has not moved on. The lower bound of 119 minutes allows a slow machine one
    // minute.
    account.WelcomeAttendanceExpiration =
        std::chrono::time_point_cast<DateTimeTicks>(std::chrono::system_clock::now()) + std::chrono::hours(2);

    const auto left = account.TimeUntilNextDay();

    EXPECT_GT(left, std::chrono::minutes(119));
    EXPECT_LE(left, std::chrono::hours(2));
    // A day long past gives a negative time, not one held at zero, so a caller can tell that it is
    // over.
    account.WelcomeAttendanceExpiration = MinDateTime();
    EXPECT_LT(account.TimeUntilNextDay(), DateTimeTicks::zero());
}

class SyncListener final : public Platform::EventListener<UserDataSyncEvent>
{
public:
    void OnEvent(const UserDataSyncEvent& e) override { received.push_back(e.NewSyncedOne); }
    // Holds shared pointers, so a received account stays alive and can be compared by identity
    // after the event.
    std::vector<std::shared_ptr<UserData>> received;
};

TEST_F(AccountModel, TheSyncEventIsRaisedOnlyWithAnAccount)
{
    SyncListener listener;
    Platform::EventBus::Register<UserDataSyncEvent>(listener);
    auto account = std::make_shared<UserData>();

    UserDataSyncEvent::Trigger(nullptr);
    UserDataSyncEvent::Trigger(account);
    // The bus was given a local object, so it is taken off before the test can leave early at the
    // ASSERT below.
    Platform::EventBus::Unregister<UserDataSyncEvent>(listener);
    UserDataSyncEvent::Trigger(nullptr);

    // An event raised for the first null would make this 2. It has to be an ASSERT, because the
    // next line reads element 0, which an empty list does not have.
    ASSERT_EQ(listener.received.size(), 1u);
    EXPECT_EQ(listener.received[0], account);
    // After a trigger with no account the shared event must hold none, so it does not keep an
    // earlier account alive.
    EXPECT_EQ(UserDataSyncEvent::Instance().NewSyncedOne, nullptr);
}

// A row gives its two ids but does not mark the skin as equipped; with no row both ids are 0 and
// nothing is read through the null pointer.
TEST(CharacterSkinRecord, TakesItsIdsFromTheRowOrNone)
{
    Data::CharacterSkinData row;
    row.ID = 102;
    row.HeroId = 1;

    const CharacterSkin fromRow(&row);
    const CharacterSkin fromNone(nullptr);

    EXPECT_EQ(fromRow.Id(), 102);
    EXPECT_EQ(fromRow.HeroId(), 1);
    EXPECT_FALSE(fromRow.Equipped);
    EXPECT_EQ(fromNone.Id(), 0);
    EXPECT_EQ(fromNone.HeroId(), 0);
}

} // namespace
} // namespace Vantrel::Engine::Testing
