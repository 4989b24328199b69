/*
 * Checks how a UserState message becomes a UserData account, and what that conversion does to the
 * account the manager already holds. Each table-driven case starts from the fixture's valid state,
 * changes one aspect and converts it. Some changes must throw with the field's name; others must
 * be absorbed by a rule such as skipping, truncating or using a default. The converted account is
 * returned without being published, while the save made along the way goes through the shared
 * manager instance, so the stored text stays that of the held account.
 */
#include "AccountFixture.h"

#include "backend/account/AccountJson.h"
#include "backend/account/UserStateConversionError.h"
#include "backend/account/UserStateExtensions.h"

#include <functional>

namespace Vantrel::Engine::Testing
{
namespace
{

using Conversion = AccountFixture;

struct RejectedCase
{
    const char* name;
    // Applied to a fresh valid state, so the one alteration is the cause of the rejection.
    std::function<void(commons::UserState&)> change;
    // Searched for as part of the exception text, so the wording around the field name is free to
    // change.
    const char* field;
};

void PrintTo(const RejectedCase& c, std::ostream* os)
{
    *os << c.name;
}

class RejectedState : public AccountFixture, public ::testing::WithParamInterface<RejectedCase>
{
};

// A rejected state throws, names the field, and neither replaces nor saves the held account.
TEST_P(RejectedState, ThrowsNamingTheFieldAndKeepsTheHeldAccount)
{
    // The held hero differs from those in the valid state, so a replaced account would show.
    // Adding it straight to the list calls no setter and therefore saves nothing, which the last
    // check relies on.
    auto held = std::make_shared<UserData>();
    held->Heroes.emplace_back(2, 1, 1, 0.0f, std::vector<std::int32_t>{201}, 201);
    manager->SetUserData(held);
    commons::UserState state = ValidState();
    GetParam().change(state);

    try
    {
        (void)UserStateExtensions::GetUserData(state);
        // Reached when nothing was thrown. FAIL records the failure and returns from the test; it
        // throws nothing itself by default, so the handler below does not catch it.
        FAIL() << "the state was taken over";
    }
    catch (const UserStateConversionError& error)
    {
        EXPECT_NE(std::string(error.what()).find(GetParam().field), std::string::npos) << error.what();
    }
    // Pointer equality shows that the same object is still held. The absent key shows that the
    // conversion throws before its save step, since a successful one would have stored the held
    // account.
    EXPECT_EQ(manager->UserDataPtr(), held);
    EXPECT_EQ(manager->UserData().Heroes.size(), 1u);
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(UserDataManager::UserDataKey));
}

// Ids must be whole decimal 32-bit integers: 2147483648 is one above the maximum, a leading space
// is refused, and so are "1a" and "1.5". An empty selected hero id is an error here, although an
// empty id inside the hero list makes that hero be skipped. Similarly, a battle pass that is
// present must have its refill time, while a state with no pass at all is accepted.
INSTANTIATE_TEST_SUITE_P(
    Rules, RejectedState,
    ::testing::Values(
        RejectedCase{"NoProfile", [](commons::UserState& s) { s.clear_userdata(); }, "userData"},
        RejectedCase{"NoWeeklyEnd", [](commons::UserState& s) { s.clear_weeklymissionexpiration(); },
                     "weeklyMissionExpiration"},
        RejectedCase{"NoAttendanceEnd", [](commons::UserState& s) { s.clear_welcomeattendanceexpiration(); },
                     "welcomeAttendanceExpiration"},
        RejectedCase{"EmptySelectedHero", [](commons::UserState& s) { s.set_selectedheroid(""); },
                     "selectedHeroId"},
        RejectedCase{"SelectedHeroNotANumber", [](commons::UserState& s) { s.set_selectedheroid("1a"); },
                     "selectedHeroId"},
        RejectedCase{"SelectedSkinOverflows",
                     [](commons::UserState& s) { s.set_selectedskinid("2147483648"); }, "selectedSkinId"},
        RejectedCase{"SelectedSkinWithSpace", [](commons::UserState& s) { s.set_selectedskinid(" 102"); },
                     "selectedSkinId"},
        RejectedCase{"HeroIdNotANumber",
                     [](commons::UserState& s) { s.mutable_heroes(1)->set_heroid("two"); }, "heroes.heroId"},
        RejectedCase{"OwnedSkinNotANumber",
                     [](commons::UserState& s) { s.mutable_heroes(0)->set_ownedskinids(1, "1.5"); },
                     "heroes.ownedSkinIds"},
        RejectedCase{"HeroWithoutSelectedSkin",
                     [](commons::UserState& s) { s.mutable_heroes(0)->set_selectedskinid(""); },
                     "heroes.selectedSkinId"},
        RejectedCase{"AdWithoutExpiration",
                     [](commons::UserState& s) { s.mutable_rewardedads(0)->clear_expiration(); },
                     "rewardedAds"},
        RejectedCase{"PassWithoutRefillTime",
                     [](commons::UserState& s) { s.mutable_battlepass()->clear_stock_refill_time(); },
                     "stock_refill_time"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TakenCase
{
    const char* name;
    std::function<void(commons::UserState&)> change;
    // Runs on the returned account, which the manager has not been given.
    std::function<void(const UserData&)> check;
    // Error lines expected in the log, each once.
    std::vector<std::string> errors;
};

void PrintTo(const TakenCase& c, std::ostream* os)
{
    *os << c.name;
}

class TakenState : public AccountFixture, public ::testing::WithParamInterface<TakenCase>
{
};

TEST_P(TakenState, IsConvertedByItsRule)
{
    commons::UserState state = ValidState();
    GetParam().change(state);

    const std::shared_ptr<UserData> account = UserStateExtensions::GetUserData(state);

    ASSERT_NE(account, nullptr);
    GetParam().check(*account);
    std::vector<std::string> errors;
    for (const Vantrel::Testing::LogCapture::Line& line : Log().Lines())
    {
        // Warnings and plain messages are left out, so an extra one does not fail a case; an
        // unexpected error line does.
        if (line.Type == Platform::LogType::Error)
        {
            errors.push_back(line.Text);
        }
    }
    // Has to be a fatal check: the loop below indexes the expected list by the position in the
    // actual one. It also fixes the order, daily error before pass error.
    ASSERT_EQ(errors.size(), GetParam().errors.size()) << ::testing::PrintToString(errors);
    for (std::size_t i = 0; i < errors.size(); ++i)
    {
        // The expected text is a prefix, which leaves room for details after it.
        EXPECT_TRUE(errors[i].starts_with(GetParam().errors[i])) << errors[i];
    }
}

// Gives one id per slot, with an empty string for an unfilled slot, so a comparison checks
// position as well as content.
std::vector<std::string> TaskIds(const std::array<DailyMission, UserData::MissionSlots>& slots)
{
    std::vector<std::string> ids;
    for (const DailyMission& mission : slots)
    {
        ids.push_back(mission.TaskId);
    }
    return ids;
}

const std::vector<std::string> kAllDaily{"daily_1", "daily_2", "daily_3", "daily_4", "daily_5"};
const std::vector<std::string> kAllPass{"pass_1", "pass_2", "pass_3", "pass_4", "pass_5"};
constexpr const char* kDailyError = "Error in parsing Daily Missions from UserState.";
constexpr const char* kPassError = "Error in parsing Pass Missions from UserState.";

// Some rules show best side by side. Short mission lists leave slots empty and log an error, while
// a sixth pass mission is dropped silently. Pass type names are case-sensitive: "vip" falls back
// to Normal. A refill time of 86,400 seconds and 100 nanoseconds becomes 1970-01-02 plus one tick,
// written as .0000001. Negative ids such as "-3" are accepted, since the check is for an integer,
// not for a known skin.
INSTANTIATE_TEST_SUITE_P(
    Rules, TakenState,
    ::testing::Values(
        TakenCase{"WholeState",
                  [](commons::UserState&) {},
                  [](const UserData& a)
                  {
                      EXPECT_EQ(a.UserId(), "u-1");
                      EXPECT_EQ(a.Nickname(), "Mina");
                      EXPECT_EQ(a.Gold(), 350);
                      EXPECT_FLOAT_EQ(a.Mmr(), 12.5f);
                      EXPECT_TRUE(a.Ranked());
                      EXPECT_EQ(a.AccountLevel(), 2);
                      EXPECT_FLOAT_EQ(a.Exp(), 55.0f);
                      // Of the 55 experience, 15 lie beyond the start of level 2, so that level
                      // begins at 40.
                      EXPECT_FLOAT_EQ(a.ExpFromCurLevel(), 15.0f);
                      EXPECT_EQ(a.Gem(), 7);
                      EXPECT_EQ(a.RunnerTag(), "Mina#0042");
                      EXPECT_EQ(a.BoxTicket(), 2);
                      EXPECT_EQ(a.HeroMaterial(), 90);
                      EXPECT_EQ(a.FriendRunnerTags, std::vector<std::string>{"Kim#0001"});
                      ASSERT_EQ(a.Heroes.size(), 2u);
                      EXPECT_EQ(a.Heroes[0].OwnedSkinIds, (std::vector<std::int32_t>{101, 102}));
                      EXPECT_EQ(a.Heroes[0].SelectedSkinId, 102);
                      EXPECT_EQ(a.Heroes[0].MasteryLevel, 2);
                      // Keyed by hero id, with the card count as the value.
                      EXPECT_EQ(a.RunnerCards, (std::map<std::int32_t, std::int32_t>{{1, 4}, {2, 1}}));
                      EXPECT_EQ(a.SelectedHeroId(), 1);
                      EXPECT_EQ(a.SelectedSkinId(), 102);
                      ASSERT_EQ(a.OwnedDeckItems.size(), 3u);
                      EXPECT_EQ(a.OwnedDeckItems[1].RarityType, Data::RarityType::Epic);
                      EXPECT_EQ(a.OwnedDeckItems[1].UnlockLevel, 5);
                      EXPECT_FALSE(a.OwnedDeckItems[1].Equipped);
                      ASSERT_EQ(a.EquippedDeckItems.size(), 2u);
                      // Owned order, not the order of the equipped ids.
                      EXPECT_EQ(a.EquippedDeckItems[0].ItemId, 20001);
                      EXPECT_EQ(a.EquippedDeckItems[1].ItemId, 20003);
                      // The id list keeps the order in which the state sent it, so its positions
                      // do not match those of EquippedDeckItems.
                      EXPECT_EQ(a.EquippedDeckItemIds, (std::vector<std::int32_t>{20003, 20001}));
                      EXPECT_TRUE(a.HasClaimable("reward_a"));
                      EXPECT_TRUE(a.HasClaimed("reward_b"));
                      EXPECT_FALSE(a.HasClaimable("reward_c"));
                      EXPECT_FALSE(a.HasClaimed("reward_c"));
                      // Being known and being claimable differ: reward_c exists in the task list
                      // but is neither claimable nor claimed. An unknown task reports level -1
                      // instead of failing.
                      EXPECT_TRUE(a.ExistClaimableTask("reward_c"));
                      EXPECT_EQ(a.TaskCompletedLevel("reward_z"), -1);
                      EXPECT_EQ(TaskIds(a.AllDailyMissions()), kAllDaily);
                      EXPECT_EQ(TaskIds(a.AllPassMissions()), kAllPass);
                      EXPECT_FLOAT_EQ(a.GetPassMission(2).Record.MeasureValue, 12.0f);
                      EXPECT_EQ(a.GetDailyMission(1).Type, Data::MissionType::ItemHit);
                      EXPECT_EQ(a.WeeklyMissionPoint, 30);
                      EXPECT_EQ(FormatDateTime(a.WeeklyMissionExpiration), "2027-01-15T08:00:00Z");
                      EXPECT_EQ(a.WelcomeAttendancePoint, 3);
                      ASSERT_EQ(a.RewardedAds.size(), 1u);
                      EXPECT_EQ(FormatDateTime(a.RewardedAds[0].Expiration), "2027-01-15T08:00:00.5Z");
                      EXPECT_EQ(a.BattlePass.Type, BattlePassType::VIP);
                      // With no season end the latest date stands in, and with no box ticket
                      // refill time the earliest. Compared with the current time, the season then
                      // reads as running and the refill as past.
                      EXPECT_EQ(a.BattlePass.SeasonEndDate, MaxDateTime());
                      EXPECT_EQ(a.BoxTicketStockRefillTime, MinDateTime());
                      EXPECT_EQ(a.MissionRerollCost, 100);
                      EXPECT_EQ(a.CurrentMissionRerollCount, 1);
                      EXPECT_EQ(a.LastBaseClaimableLootboxRollCount + a.LastExtraClaimableLootboxRollCount,
                                3);
                      EXPECT_NE(a.LifetimePlayData, nullptr);
                  },
                  {}},
        TakenCase{"EmptyHeroIdSkippedWhateverItsSkins",
                  [](commons::UserState& s)
                  {
                      s.mutable_heroes(0)->set_heroid("");
                      // An unreadable skin id would normally reject the whole state. It does not
                      // here, so the empty hero id has to be tested before the skins are parsed.
                      s.mutable_heroes(0)->set_ownedskinids(0, "not a skin");
                  },
                  [](const UserData& a)
                  {
                      ASSERT_EQ(a.Heroes.size(), 1u);
                      EXPECT_EQ(a.Heroes[0].HeroId, 2);
                      // The skipped hero leaves no card count behind either.
                      EXPECT_FALSE(a.RunnerCards.contains(1));
                  },
                  {}},
        TakenCase{"RepeatedHeroKeepsTheFirstCardCount",
                  [](commons::UserState& s) { s.mutable_heroes(1)->set_heroid("1"); },
                  [](const UserData& a)
                  {
                      // Both entries stay in the hero list, but the card map has one slot per id
                      // and the first count, 4, is not overwritten by the later 1.
                      EXPECT_EQ(a.Heroes.size(), 2u);
                      EXPECT_EQ(a.RunnerCards, (std::map<std::int32_t, std::int32_t>{{1, 4}}));
                  },
                  {}},
        TakenCase{"UnknownCardDroppedButItsIdListed",
                  [](commons::UserState& s)
                  {
                      // Turns the first owned card, 20001, into an unknown id. It drops out of the
                      // owned cards (3 to 2) and the equipped ones (2 to 1), but the id list is
                      // copied unfiltered and still names 777 and 20001.
                      s.mutable_owneddeckitems(0)->set_deckitemid(777);
                      s.add_equippeddeckitemids(777);
                  },
                  [](const UserData& a)
                  {
                      EXPECT_EQ(a.OwnedDeckItems.size(), 2u);
                      EXPECT_EQ(a.EquippedDeckItems.size(), 1u);
                      EXPECT_EQ(a.EquippedDeckItemIds, (std::vector<std::int32_t>{20003, 20001, 777}));
                  },
                  {}},
        TakenCase{"ThreeDailyMissionsLeaveTwoSlotsEmpty",
                  [](commons::UserState& s) { s.mutable_dailymissions()->DeleteSubrange(3, 2); },
                  [](const UserData& a)
                  {
                      // The missions that did arrive keep their slots and the conversion succeeds.
                      // The pass list is handled separately and is not affected.
                      EXPECT_EQ(TaskIds(a.AllDailyMissions()),
                                (std::vector<std::string>{"daily_1", "daily_2", "daily_3", "", ""}));
                      EXPECT_EQ(TaskIds(a.AllPassMissions()), kAllPass);
                  },
                  {kDailyError}},
        TakenCase{"SixPassMissionsUseTheFirstFive",
                  [](commons::UserState& s) { *s.add_passmissions() = AccountFixture::Mission("pass_6", 0); },
                  [](const UserData& a) { EXPECT_EQ(TaskIds(a.AllPassMissions()), kAllPass); },
                  {}},
        TakenCase{
            "PassMissionWithoutExpirationEndsThePassSlots",
            [](commons::UserState& s) { s.mutable_passmissions(1)->clear_expiration(); },
            [](const UserData& a)
            {
                // Filling stops at the first mission without an expiration: slots 3 to 5 stay
                // empty although their missions are intact. Unlike a rewarded ad without one, this
                // is logged rather than thrown.
                EXPECT_EQ(TaskIds(a.AllPassMissions()), (std::vector<std::string>{"pass_1", "", "", "", ""}));
                EXPECT_EQ(TaskIds(a.AllDailyMissions()), kAllDaily);
            },
            {kPassError}},
        TakenCase{"NoMissionsAtAll",
                  [](commons::UserState& s)
                  {
                      s.clear_dailymissions();
                      s.clear_passmissions();
                  },
                  [](const UserData& a)
                  {
                      // Five empty strings, one for each slot.
                      EXPECT_EQ(TaskIds(a.AllDailyMissions()), std::vector<std::string>(5));
                      EXPECT_EQ(TaskIds(a.AllPassMissions()), std::vector<std::string>(5));
                  },
                  {kDailyError, kPassError}},
        TakenCase{"PassTypeInLowerCaseIsNormal",
                  [](commons::UserState& s) { s.mutable_battlepass()->set_type("vip"); },
                  [](const UserData& a) { EXPECT_EQ(a.BattlePass.Type, BattlePassType::Normal); },
                  {}},
        TakenCase{"PassTypeByItsExactName",
                  [](commons::UserState& s)
                  {
                      s.mutable_battlepass()->set_type("VVIP");
                      AccountFixture::Stamp(*s.mutable_battlepass()->mutable_season_end_date(), 0);
                  },
                  [](const UserData& a)
                  {
                      EXPECT_EQ(a.BattlePass.Type, BattlePassType::VVIP);
                      EXPECT_EQ(FormatDateTime(a.BattlePass.SeasonEndDate), "1970-01-01T00:00:00Z");
                  },
                  {}},
        TakenCase{"NoPassGivesTheEmptyRecord",
                  [](commons::UserState& s) { s.clear_battlepass(); },
                  [](const UserData& a) { EXPECT_EQ(a.BattlePass, BattlePass{}); },
                  {}},
        TakenCase{"RefillTimeTakenWhenPresent",
                  [](commons::UserState& s)
                  { AccountFixture::Stamp(*s.mutable_boxticketstockrefilltime(), 86'400, 100); },
                  [](const UserData& a)
                  { EXPECT_EQ(FormatDateTime(a.BoxTicketStockRefillTime), "1970-01-02T00:00:00.0000001Z"); },
                  {}},
        TakenCase{"NegativeIdsAreIntegers",
                  [](commons::UserState& s) { s.set_selectedskinid("-3"); },
                  [](const UserData& a) { EXPECT_EQ(a.SelectedSkinId(), -3); },
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Conversion, SavesTheHeldAccountOnceAndRefreshesTheTopFrameOnce)
{
    // Takes the fixture manager's place as the shared instance to count the save requests. It is a
    // local, so the instance must be set back before the test ends.
    CountingManager counting;
    IUserDataManager::SetInstance(&counting);

    (void)UserStateExtensions::GetUserData(ValidState());

    // The conversion fills an account whose setters can each ask for a save and a refresh; a count
    // of one shows that these are gathered into a single request.
    EXPECT_EQ(counting.saves, 1);
    EXPECT_EQ(topFrame.refreshes, 1);
    IUserDataManager::SetInstance(manager.get());
}

TEST_F(Conversion, StoresTheHeldAccountsTextNotTheNewAccounts)
{
    auto held = std::make_shared<UserData>();
    // The setter would otherwise save at once, before this account is the held one. Dropping the
    // held saves leaves SaveUserData below to write the first text.
    held->HoldSaves();
    held->SetSelectedHeroId(2);
    held->DropHeldSaves();
    manager->SetUserData(held);
    manager->SaveUserData();
    // Holds hero 2, so a save of the converted account, which has hero 1, could not produce the
    // same text.
    const std::string before = Platform::PlayerPrefs::GetString(UserDataManager::UserDataKey);

    const std::shared_ptr<UserData> converted = UserStateExtensions::GetUserData(ValidState());

    EXPECT_EQ(converted->SelectedHeroId(), 1);
    EXPECT_EQ(Platform::PlayerPrefs::GetString(UserDataManager::UserDataKey), before);
    // Converting does not publish: the caller has to pass the result to SetUserData for it to
    // become the held account.
    EXPECT_EQ(manager->UserDataPtr(), held);
}

} // namespace
} // namespace Vantrel::Engine::Testing
