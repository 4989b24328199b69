/*
 * Checks how UserDataManager keeps the account and the game options as JSON text in PlayerPrefs,
 * and which setters write that text. Most tests use a fixture that supplies the manager, a
 * convertible state, a log capture and call recorders. A typical one stores a text, loads it
 * through the manager, then checks the objects, the log and what is stored afterwards. Saves write
 * the account held by the shared manager instance, so the order of publishing, changing and saving
 * matters. The last tests cover rules of UserData, UserHero and the date text without the fixture.
 */
#include "AccountFixture.h"

#include "backend/account/AccountJson.h"
#include "backend/account/UserStateExtensions.h"
#include "data/tables/BattlePassSeasonRange.h"
#include "platform/render/QualitySettings.h"

#include <functional>

namespace Vantrel::Engine::Testing
{
namespace
{

using SavedData = AccountFixture;

// Adjacent literals join into one string without line breaks, the compact form that a save
// produces. The region is an empty string here, whereas options restored from {} have no region
// and write null.
constexpr const char* kDefaultOptions =
    R"({"_inputType":2,"_gameQuality":2,"_screenMode":0,"_globalVolume":100,"_muteAll":false,"_musicVolume":100,)"
    R"("_muteSound":false,"_soundVolume":100,"_muteMusic":false,"_uiSoundVolume":100,"_muteUI":false,)"
    R"("_selectedGameMode":0,"_selectedRegion":"","_selectedLocale":1})";

// The stored text has to stay readable for later loads, so names, order and number forms are
// compared at once. The account level set below has no place in it: 2 is lost on saving, and a
// restored account is back at 1.
TEST_F(SavedData, TheAccountIsWrittenInItsMemberOrderByteForByte)
{
    auto account = std::make_shared<UserData>();
    // A saving setter writes the manager's held account, not the object it is called on. Holding
    // the saves while the fields are filled, then dropping them, leaves SaveUserData below as the
    // write under test.
    account->HoldSaves();
    account->SetAccountLevel(2);
    account->SetSelectedHeroId(1);
    account->SetSelectedSkinId(102);
    account->DropHeldSaves();
    // ExpFromCurLevel is not an argument but derived: 12.5 experience at mastery level 2 is
    // written as 2.5, so that level begins at 10.
    account->Heroes.emplace_back(1, 3, 2, 12.5f, std::vector<std::int32_t>{101, 102}, 102);
    DeckItem card(20002, true, 4, 2, 0);
    card.RarityType = Data::RarityType::Epic;
    card.ItemType = Data::DeckItemType::Offense;
    card.UnlockLevel = 5;
    account->OwnedDeckItems.push_back(card);
    account->RunnerCards = {{1, 4}, {12, 0}};
    // A default DateTime is the 1970 epoch and a tick is 100 nanoseconds, so 15,000,000 ticks are
    // 1.5 seconds. The text drops trailing zeros.
    account->RewardedAds.push_back(RewardedAd{"ad_1", DateTime{} + DateTimeTicks{15'000'000}});
    account->MissionContainer.Missions()[3] = {MissionInfo{7, MissionProgressState::Completed}};
    manager->SetUserData(account);

    manager->SaveUserData();

    // JSON object keys are strings, so the integer keys of the card and mission maps appear in
    // quotes. Enums are written as numbers (Epic is 3, Completed is 2), which ties stored accounts
    // to the enum values.
    EXPECT_EQ(
        Platform::PlayerPrefs::GetString(UserDataManager::UserDataKey),
        R"({"_heroes":[{"HeroId":1,"Level":3,"MasteryLevel":2,"MasteryExp":12.5,"OwnedSkinIds":[101,102],)"
        R"("SelectedSkinId":102,"ExpFromCurLevel":2.5}],"_selectedHeroId":1,"_selectedSkinId":102,)"
        R"("_deckItems":[{"ItemId":20002,"RarityType":3,"ItemType":0,"UnlockLevel":5,"Equipped":true,)"
        R"("Count":4,"Level":2,"PresetNumber":0,"Unlocked":false,"Owned":true}],)"
        R"("_runnerCards":{"1":4,"12":0},"_rewardedAds":[{"TaskId":"ad_1","Expiration":"1970-01-01T00:00:01.5Z"}],)"
        R"("_missions":{"3":[{"MissionId":7,"ProgressState":2}]}})");
}

TEST_F(SavedData, TheDefaultOptionsAreWrittenInTheirMemberOrderByteForByte)
{
    // With no stored key, loading fills in the defaults but writes nothing, so the explicit save
    // is what creates the text to compare.
    manager->LoadGameOptionData();
    manager->SaveGameOptions();

    EXPECT_EQ(Platform::PlayerPrefs::GetString(UserDataManager::GameOptionDataKey), kDefaultOptions);
}

TEST_F(SavedData, ASavedAccountComesBackWithItsEquippedCards)
{
    std::shared_ptr<UserData> converted = UserStateExtensions::GetUserData(ValidState());
    converted->MissionContainer.Missions()[1] = {MissionInfo{4, MissionProgressState::OnProgress}};
    manager->SetUserData(converted);
    manager->SaveUserData();
    const std::string saved = Platform::PlayerPrefs::GetString(UserDataManager::UserDataKey);

    // A second manager has to get the account from PlayerPrefs, so a match with the converted
    // account cannot come from the first manager's memory.
    UserDataManager restoredManager;
    restoredManager.LoadData();
    const UserData& restored = restoredManager.UserData();

    ASSERT_EQ(restored.Heroes.size(), 2u);
    EXPECT_EQ(restored.Heroes[0].OwnedSkinIds, converted->Heroes[0].OwnedSkinIds);
    EXPECT_FLOAT_EQ(restored.Heroes[1].MasteryExp, 15.0f);
    EXPECT_EQ(restored.SelectedSkinId(), 102);
    EXPECT_EQ(restored.OwnedDeckItems.size(), 3u);
    // The equipped list is rebuilt from the Equipped flags of the owned cards. The separate id
    // list is not stored: the conversion filled it, yet it is empty after a restore.
    ASSERT_EQ(restored.EquippedDeckItems.size(), 2u);
    EXPECT_EQ(restored.EquippedDeckItems[1].ItemId, 20003);
    EXPECT_TRUE(restored.EquippedDeckItemIds.empty());
    EXPECT_EQ(restored.RunnerCards, converted->RunnerCards);
    EXPECT_EQ(restored.RewardedAds, converted->RewardedAds);
    EXPECT_EQ(restored.MissionContainer.Missions(), converted->MissionContainer.Missions());
    EXPECT_EQ(restored.AccountLevel(), 1);
    // Restoring saves nothing, so saving again writes the same text.
    EXPECT_EQ(Platform::PlayerPrefs::GetString(UserDataManager::UserDataKey), saved);
    // restoredManager ends with this test, so the shared instance is pointed at the fixture's
    // manager first; a pointer left on the local would dangle.
    IUserDataManager::SetInstance(manager.get());
}

struct StoredTextCase
{
    const char* name;
    // Absent: no key at all.
    std::optional<std::string> text;
    std::function<void(const GameOptionSaveData&)> check;
    // Log lines that mention TryGetValue, one for each absent member, plus one if the restore
    // fails. The options have 14 members, so {} gives 14 and a text with four of them gives 10.
    std::size_t warnings;
    // The stored text after the load (absent: no key).
    std::optional<std::string> storedAfter;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the type. Without it a failure would print the raw bytes of the case.
void PrintTo(const StoredTextCase& c, std::ostream* os)
{
    *os << c.name;
}

class StoredOptions : public AccountFixture, public ::testing::WithParamInterface<StoredTextCase>
{
};

TEST_P(StoredOptions, LoadToTheirRule)
{
    // No text and an empty text are separate cases: one leaves the key out, the other stores a key
    // with an empty value. Both end in the defaults without a warning.
    if (GetParam().text)
    {
        Platform::PlayerPrefs::SetString(UserDataManager::GameOptionDataKey, *GetParam().text);
    }

    manager->LoadGameOptionData();

    ASSERT_NE(manager->GameOptions(), nullptr);
    GetParam().check(*manager->GameOptions());
    EXPECT_EQ(LogsContaining("TryGetValue") + LogsContaining("Failed to deserialize"), GetParam().warnings)
        << ::testing::PrintToString(Log().Texts());
    // Text that cannot be restored stays as it was, and so does the partial object, which brings
    // its own locale. The {} case is rewritten as a full object with locale 1.
    if (GetParam().storedAfter)
    {
        EXPECT_EQ(Platform::PlayerPrefs::GetString(UserDataManager::GameOptionDataKey),
                  *GetParam().storedAfter);
    }
    else
    {
        EXPECT_FALSE(Platform::PlayerPrefs::HasKey(UserDataManager::GameOptionDataKey));
    }
}

// Expected when the text gives no usable object: no key, empty, malformed, null or a member of the
// wrong kind. After a wrong kind, the members already read are discarded too.
void ExpectDefaults(const GameOptionSaveData& o)
{
    EXPECT_EQ(o.InputType(), 2);
    EXPECT_EQ(o.GameQuality(), GameQuality::Low);
    EXPECT_EQ(o.MusicVolume(), 100);
    EXPECT_EQ(o.SelectedRegion(), std::optional<std::string>(""));
    EXPECT_EQ(o.SelectedLocale(), Data::LocaleType::EN_US);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StoredOptions,
    ::testing::Values(
        StoredTextCase{"NoKey", std::nullopt, ExpectDefaults, 0, std::nullopt},
        StoredTextCase{"EmptyText", "", ExpectDefaults, 0, ""},
        StoredTextCase{"Malformed", "{\"_inputType\":", ExpectDefaults, 1, "{\"_inputType\":"},
        StoredTextCase{"JsonNull", "null", ExpectDefaults, 0, "null"},
        // The four members before it are missing, then the wrong kind ends the restore.
        StoredTextCase{"WrongKind", R"({"_muteAll":3})", ExpectDefaults, 5, R"({"_muteAll":3})"},
        StoredTextCase{
            "EmptyObject", "{}",
            [](const GameOptionSaveData& o)
            {
                EXPECT_EQ(o.InputType(), 0);
                // Absent members of an object become zero, not their defaults: quality 0 is High,
                // while the default 2 is Low, and the volumes are 0 instead of 100. The locale is
                // the exception and comes out as EN_US.
                EXPECT_EQ(o.GameQuality(), GameQuality::High);
                EXPECT_EQ(o.GetScreenMode(), GameOptionSaveData::ScreenMode::FullScreen);
                EXPECT_EQ(o.GlobalVolume() + o.MusicVolume() + o.SoundVolume() + o.UiSoundVolume(), 0);
                EXPECT_EQ(o.SelectedRegion(), std::nullopt);
                EXPECT_EQ(o.SelectedLocale(), Data::LocaleType::EN_US);
            },
            14,
            R"({"_inputType":0,"_gameQuality":0,"_screenMode":0,"_globalVolume":0,"_muteAll":false,)"
            R"("_musicVolume":0,"_muteSound":false,"_soundVolume":0,"_muteMusic":false,)"
            R"("_uiSoundVolume":0,"_muteUI":false,"_selectedGameMode":0,"_selectedRegion":null,)"
            R"("_selectedLocale":1})"},
        StoredTextCase{
            "Partial", R"({"_musicVolume":30,"_muteSound":true,"_selectedLocale":2,"_selectedRegion":"eu"})",
            [](const GameOptionSaveData& o)
            {
                EXPECT_EQ(o.MusicVolume(), 30);
                EXPECT_TRUE(o.MuteSound());
                EXPECT_FALSE(o.MuteUI());
                EXPECT_EQ(o.SoundVolume(), 0);
                EXPECT_EQ(o.SelectedRegion(), std::optional<std::string>("eu"));
                EXPECT_EQ(o.SelectedLocale(), Data::LocaleType::KO_KR);
            },
            10, R"({"_musicVolume":30,"_muteSound":true,"_selectedLocale":2,"_selectedRegion":"eu"})"}),
    [](const auto& info) { return std::string(info.param.name); });

struct StoredAccountCase
{
    const char* name;
    std::optional<std::string> text;
    std::function<void(const UserData&)> check;
    // Counted as for the options. An account has seven top-level members, so {} gives 7 and
    // _heroes alone gives 6. Members absent inside a hero or card add nothing, and neither does
    // one that is present but null.
    std::size_t warnings;
};

void PrintTo(const StoredAccountCase& c, std::ostream* os)
{
    *os << c.name;
}

class StoredAccount : public AccountFixture, public ::testing::WithParamInterface<StoredAccountCase>
{
};

// The starting deck depends on the card list, not on whether the load worked: an account restored
// with heroes but no cards gets it too, while a single stored card keeps it out.
TEST_P(StoredAccount, LoadsToItsRuleWithTheStartingDeckWhenItHasNoCards)
{
    if (GetParam().text)
    {
        Platform::PlayerPrefs::SetString(UserDataManager::UserDataKey, *GetParam().text);
    }

    manager->LoadData();

    ASSERT_NE(manager->UserDataPtr(), nullptr);
    GetParam().check(manager->UserData());
    EXPECT_EQ(LogsContaining("TryGetValue") + LogsContaining("Failed to deserialize"), GetParam().warnings)
        << ::testing::PrintToString(Log().Texts());
}

void ExpectStartingDeck(const UserData& a)
{
    // A failed ASSERT in a helper leaves the helper, not the calling test; here it protects the
    // indexing below.
    ASSERT_EQ(a.OwnedDeckItems.size(), 2u);
    EXPECT_EQ(a.OwnedDeckItems[0].ItemId, 20001);
    EXPECT_EQ(a.OwnedDeckItems[0].RarityType, Data::RarityType::Rare);
    EXPECT_EQ(a.OwnedDeckItems[0].Level, 1);
    EXPECT_EQ(a.OwnedDeckItems[0].UnlockLevel, 0);
    ASSERT_EQ(a.EquippedDeckItems.size(), 1u);
    EXPECT_EQ(a.EquippedDeckItems[0].ItemId, 20003);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StoredAccount,
    ::testing::Values(
        StoredAccountCase{"NoKey", std::nullopt, ExpectStartingDeck, 0},
        StoredAccountCase{"Malformed", "[{", ExpectStartingDeck, 1},
        StoredAccountCase{"EmptyObject", "{}", ExpectStartingDeck, 7},
        StoredAccountCase{"NullMembers",
                          R"({"_heroes":null,"_deckItems":null,"_runnerCards":null,)"
                          R"("_rewardedAds":null,"_missions":null,"_selectedHeroId":2,"_selectedSkinId":0})",
                          ExpectStartingDeck, 0},
        StoredAccountCase{"HeroesOnly", R"({"_heroes":[{"HeroId":2,"Level":4,"OwnedSkinIds":[201]}]})",
                          [](const UserData& a)
                          {
                              ASSERT_EQ(a.Heroes.size(), 1u);
                              EXPECT_EQ(a.Heroes[0].Level, 4);
                              EXPECT_EQ(a.Heroes[0].OwnedSkinIds, std::vector<std::int32_t>{201});
                              EXPECT_EQ(a.SelectedHeroId(), 0);
                              ExpectStartingDeck(a);
                          },
                          6},
        StoredAccountCase{
            "OwnCardsKept",
            R"({"_deckItems":[{"ItemId":20002,"Equipped":true,"Count":2,"Level":3}],"_runnerCards":{"2":5}})",
            [](const UserData& a)
            {
                ASSERT_EQ(a.OwnedDeckItems.size(), 1u);
                EXPECT_EQ(a.EquippedDeckItems.size(), 1u);
                EXPECT_EQ(a.RunnerCards.at(2), 5);
            },
            5}),
    [](const auto& info) { return std::string(info.param.name); });

struct ManagerSetterCase
{
    const char* name;
    std::function<void(GameOptionSaveData&)> set;
    // Whether the setter itself writes the options. In the cases below the mutes, region, locale
    // and screen mode do; input type, global volume and sound volume do not, so a caller has to
    // save those separately.
    bool saves;
    // Compared as an exact sequence; empty means that no endpoint call is allowed. For a region,
    // the lower-cased name is made current before the service clients are set up again.
    std::vector<std::string> endpointCalls;
    std::function<void(const GameOptionSaveData&)> check;
};

void PrintTo(const ManagerSetterCase& c, std::ostream* os)
{
    *os << c.name;
}

class OptionSetter : public AccountFixture, public ::testing::WithParamInterface<ManagerSetterCase>
{
};

TEST_P(OptionSetter, StoresAndSavesByItsRule)
{
    manager->LoadGameOptionData();
    // With the key removed, finding it again after the call shows that the setter wrote it.
    Platform::PlayerPrefs::DeleteKey(UserDataManager::GameOptionDataKey);

    GetParam().set(*manager->GameOptions());

    EXPECT_EQ(Platform::PlayerPrefs::HasKey(UserDataManager::GameOptionDataKey), GetParam().saves);
    if (GetParam().saves)
    {
        // Comparing with a fresh dump shows that the save followed the last change. If
        // SetMuteSound saved between its two flags, the stored text would be out of date.
        EXPECT_EQ(Platform::PlayerPrefs::GetString(UserDataManager::GameOptionDataKey),
                  manager->GameOptions()->ToJson().dump());
    }
    EXPECT_EQ(endpoints.calls, GetParam().endpointCalls);
    GetParam().check(*manager->GameOptions());
}

INSTANTIATE_TEST_SUITE_P(
    Setters, OptionSetter,
    ::testing::Values(
        ManagerSetterCase{"InputTypeIsPlain",
                          [](GameOptionSaveData& o) { o.SetInputType(4); },
                          false,
                          {},
                          [](const GameOptionSaveData& o) { EXPECT_EQ(o.InputType(), 4); }},
        ManagerSetterCase{"SoundVolumeSetsBothWithoutSaving",
                          [](GameOptionSaveData& o) { o.SetSoundVolume(40); },
                          false,
                          {},
                          [](const GameOptionSaveData& o)
                          {
                              EXPECT_EQ(o.SoundVolume(), 40);
                              EXPECT_EQ(o.UiSoundVolume(), 40);
                          }},
        ManagerSetterCase{"MuteSoundMutesBothAndSaves",
                          [](GameOptionSaveData& o) { o.SetMuteSound(true); },
                          true,
                          {},
                          [](const GameOptionSaveData& o) { EXPECT_TRUE(o.MuteSound() && o.MuteUI()); }},
        ManagerSetterCase{"MuteMusicSaves",
                          [](GameOptionSaveData& o) { o.SetMuteMusic(true); },
                          true,
                          {},
                          [](const GameOptionSaveData& o) { EXPECT_TRUE(o.MuteMusic()); }},
        ManagerSetterCase{"GlobalVolumeIsPlain",
                          [](GameOptionSaveData& o) { o.SetGlobalVolume(5); },
                          false,
                          {},
                          [](const GameOptionSaveData& o) { EXPECT_EQ(o.GlobalVolume(), 5); }},
        ManagerSetterCase{"RegionLowerCasedMadeCurrentAndClientsRenewed",
                          [](GameOptionSaveData& o) { o.SetSelectedRegion("EU-West"); },
                          true,
                          {"SetCurrentRegion eu-west", "InitServiceClients"},
                          [](const GameOptionSaveData& o)
                          { EXPECT_EQ(o.SelectedRegion(), std::optional<std::string>("eu-west")); }},
        ManagerSetterCase{"LocaleSaves",
                          [](GameOptionSaveData& o) { o.SetSelectedLocale(Data::LocaleType::KO_KR); },
                          true,
                          {},
                          [](const GameOptionSaveData& o)
                          { EXPECT_EQ(o.SelectedLocale(), Data::LocaleType::KO_KR); }},
        ManagerSetterCase{"ScreenModeSaves",
                          [](GameOptionSaveData& o)
                          { o.SetScreenMode(GameOptionSaveData::ScreenMode::Windowed); },
                          true,
                          {},
                          [](const GameOptionSaveData& o)
                          { EXPECT_EQ(o.GetScreenMode(), GameOptionSaveData::ScreenMode::Windowed); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedData, QualityAppliesTheEngineLevelAndRaisesTheEventOnlyOnAChange)
{
    manager->LoadGameOptionData();
    ASSERT_EQ(Platform::QualitySettings::GetQualityLevel(), 2);
    // Loading has already applied quality Low as engine level 2; events recorded up to here are
    // not part of the check.
    graphicEvents.clear();

    manager->GameOptions()->SetGameQuality(GameQuality::Ultra);
    EXPECT_EQ(Platform::QualitySettings::GetQualityLevel(), 3);
    manager->GameOptions()->SetGameQuality(GameQuality::Ultra);
    manager->GameOptions()->SetGameQuality(GameQuality::Medium);

    // Three calls leave two events, because the repeated Ultra changes nothing. The recorded
    // values are not the engine levels, which were 3 and then 1.
    EXPECT_EQ(graphicEvents, (std::vector<int>{0, 1}));
    EXPECT_EQ(Platform::QualitySettings::GetQualityLevel(), 1);
}

TEST_F(SavedData, PublishingAnAccountSavesNothing)
{
    // The conversion runs before SetUserData and asks for a save of its own, but this test has
    // given the manager no account by then, so neither step creates the key.
    manager->SetUserData(UserStateExtensions::GetUserData(ValidState()));

    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(UserDataManager::UserDataKey));
    EXPECT_EQ(manager->UserData().Nickname(), "Mina");
}

TEST_F(SavedData, ASavingSetterWritesTheHeldAccount)
{
    manager->SetUserData(UserStateExtensions::GetUserData(ValidState()));
    UserData other;

    // This account is not the held one. Its setter still causes a save, and the text written is
    // the held account's, with hero 1.
    other.SetSelectedHeroId(2);
    const std::string afterOther = Platform::PlayerPrefs::GetString(UserDataManager::UserDataKey);
    manager->HeldUserData()->SetGold(1);

    EXPECT_NE(afterOther.find(R"("_selectedHeroId":1)"), std::string::npos);
    // The conversion accounts for one refresh, so the two setters add one between them.
    EXPECT_EQ(topFrame.refreshes, 2);
}

TEST_F(SavedData, DeletingEmptiesBothAndRemovesTheKeys)
{
    manager->LoadData();
    manager->SetUserData(UserStateExtensions::GetUserData(ValidState()));
    manager->GameOptions()->SetMuteAll(true);
    // Puts both keys in place with values that differ from a blank start, so the checks after the
    // delete prove something.
    manager->SaveData();

    manager->DeleteSaveData();

    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(UserDataManager::UserDataKey));
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(UserDataManager::GameOptionDataKey));
    EXPECT_TRUE(manager->UserData().Nickname().empty());
    EXPECT_TRUE(manager->UserData().Heroes.empty());
    EXPECT_FALSE(manager->GameOptions()->MuteAll());
}

TEST_F(SavedData, LookUpsOnTheHeldAccount)
{
    EXPECT_EQ(manager->GetHeroData(1), nullptr);
    manager->SetUserData(UserStateExtensions::GetUserData(ValidState()));

    // Numbers 1 to 5 are the daily slots and 6 to 10 the pass slots, so 7 is pass slot 7 - 5 = 2.
    // Numbers outside, here 0 and 11, give an empty mission.
    EXPECT_EQ(manager->GetMissionWithNumber(7).TaskId, "pass_2");
    EXPECT_EQ(manager->GetMissionWithNumber(5).TaskId, "daily_5");
    EXPECT_EQ(manager->GetMissionWithNumber(11).TaskId, "");
    EXPECT_EQ(manager->GetMissionWithNumber(0).TaskId, "");
    EXPECT_EQ(manager->GetHeroEquippedSkin(1), 102);
    // Removes hero 2. Its equipped skin still resolves to 201 while HasHeroSkin denies it, so a
    // returned skin id is no proof of ownership.
    manager->HeldUserData()->Heroes.erase(manager->HeldUserData()->Heroes.begin() + 1);
    EXPECT_EQ(manager->GetHeroEquippedSkin(2), 201);
    EXPECT_TRUE(manager->HasHeroSkin(1, 101));
    EXPECT_FALSE(manager->HasHeroSkin(1, 201));
    EXPECT_FALSE(manager->HasHeroSkin(2, 201));
}

TEST_F(SavedData, TheTablesCurrentBattlePassSeasonIsTheHeldAccounts)
{
    // Queries the table on each call, because the season is read from the held account at that
    // moment; later changes to SeasonId show without a reload.
    const auto names = []
    {
        std::vector<std::string> ids;
        for (const Data::BattlePassData& row :
             Data::DataManager::Instance().GetBattlePassDataCurrentSeasons())
        {
            ids.push_back(row.TaskId);
        }
        return ids;
    };
    manager->SetUserData(UserStateExtensions::GetUserData(ValidState()));
    manager->HeldUserData()->BattlePass.SeasonId = "s2";
    EXPECT_EQ(names(), (std::vector<std::string>{"bp_s2_1"}));
    manager->HeldUserData()->BattlePass.SeasonId = "s1";
    EXPECT_EQ(names(), (std::vector<std::string>{"bp_s1_1"}));
    // Destroys the fixture's manager, so nothing later in this test may use it. The lookup then
    // returns no rows instead of failing.
    manager.reset();
    EXPECT_TRUE(names().empty()) << "no account, no season";
}

TEST(AccountRules, TrophiesMissionSlotsAndClear)
{
    // Zero MMR maps to 3000 trophies, and negative MMR goes below that: -0.5 gives 2993.
    EXPECT_EQ(UserData::MmrToTrophies(0.0f), 3000);
    EXPECT_EQ(UserData::MmrToTrophies(-0.5f), 2993);
    EXPECT_EQ(UserData::GetTrophiesDiff(10.0f, 1.0f), 14);

    UserData account;
    DailyMission mission;
    mission.TaskId = "m";
    // Slots count from 1 to 5. Writing pass slot 6 changes no slot, as the loop below confirms,
    // and reading daily slot 6 returns an empty mission.
    account.SetPassMission(6, mission);
    account.SetDailyMission(0, mission);
    account.SetDailyMission(5, mission);
    EXPECT_EQ(account.GetDailyMission(5).TaskId, "m");
    EXPECT_EQ(account.GetDailyMission(6).TaskId, "");
    for (const DailyMission& slot : account.AllPassMissions())
    {
        EXPECT_EQ(slot.TaskId, "");
    }

    account.SetRunnerTag("Mina#1");
    account.FriendRunnerTags.push_back("Kim#2");
    account.EquippedDeckItems.emplace_back(20001, true, 1, 1, 0);
    account.Heroes.emplace_back(1, 1, 1, 0.0f, std::vector<std::int32_t>{}, 0);
    account.SetTaskClaimable("t", 2);
    account.SetGold(10);
    // Clear is partial. Heroes, tasks and gold go and the level returns to 1, but the runner tag,
    // friend tags, equipped cards and daily missions stay.
    account.Clear();
    EXPECT_EQ(account.RunnerTag(), "Mina#1");
    EXPECT_EQ(account.FriendRunnerTags.size(), 1u);
    EXPECT_EQ(account.EquippedDeckItems.size(), 1u);
    EXPECT_EQ(account.GetDailyMission(5).TaskId, "m");
    EXPECT_TRUE(account.Heroes.empty());
    EXPECT_FALSE(account.ExistClaimableTask("t"));
    EXPECT_EQ(account.Gold(), 0);
    EXPECT_EQ(account.AccountLevel(), 1);
}

TEST(AccountRules, ARunnerWithoutIdOrSkinListKeepsTheDefaults)
{
    // Either condition makes the constructor drop all its arguments: the second hero has a valid
    // id of 3, yet ends with HeroId 0 and Level 1 because its skin list is absent.
    const UserHero noId(0, 5, 5, 3.0f, std::vector<std::int32_t>{1}, 1);
    const UserHero noSkins(3, 5, 5, 3.0f, std::nullopt, 1);
    for (const UserHero& hero : {noId, noSkins})
    {
        EXPECT_EQ(hero.HeroId, 0);
        EXPECT_EQ(hero.Level, 1);
        EXPECT_TRUE(hero.OwnedSkinIds.empty());
    }
}

TEST(AccountDates, TextRoundTripsAndRejectsOtherForms)
{
    // Fractions carry up to seven digits, one tick each 100 nanoseconds, and come back without
    // padding: .12 stays .12.
    for (const char* text :
         {"0001-01-01T00:00:00Z", "9999-12-31T23:59:59.9999999Z", "2026-12-29T06:38:25.12Z"})
    {
        EXPECT_EQ(FormatDateTime(ParseDateTime(text)), text);
    }
    EXPECT_EQ(FormatDateTime(MinDateTime()), "0001-01-01T00:00:00Z");
    // An offset is converted to UTC and not kept: 08:38:25 at +02:00 becomes 06:38:25Z.
    EXPECT_EQ(FormatDateTime(ParseDateTime("2026-12-29T08:38:25+02:00")), "2026-12-29T06:38:25Z");
    // These throw instead of giving a fallback date: empty text, month 13, a space in place of the
    // T, and a dot without digits.
    for (const char* text :
         {"", "2026-13-01T00:00:00Z", "2026-12-29 06:38:25Z", "2026-12-29T06:38:25.Z", "x"})
    {
        EXPECT_THROW((void)ParseDateTime(text), std::invalid_argument) << text;
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
