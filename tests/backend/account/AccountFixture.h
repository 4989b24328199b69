/*
 * Builds a small, known world around the account code and lets a test see what that code did to
 * it. SetUp installs the test doubles as the shared instances, so code that asks for those
 * instances reaches them, and a test then reads the counters, the call list, the graphic levels
 * and the log. TearDown takes things apart in the opposite order, because the installed pointers
 * lead into the fixture object itself. The static builders supply matching input: the hero and
 * card ids in ValidState refer to rows that LoadGameData adds.
 */
#pragma once

#include "backend/account/UserDataManager.h"
#include "data/tables/AccountLevelData.h"
#include "data/tables/BasicUserData.h"
#include "data/tables/BattlePassData.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/HeroData.h"
#include "data/tables/ItemData.h"
#include "data/tables/MasteryLevelData.h"
#include "definition/common.pb.h"
#include "hero/world/GraphicVolumeManagerEvent.h"
#include "match/core/backend/IVTServiceEndpointFactory.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/toolkit/EventBus.h"
#include "tests/support/backend/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

class CountingTopFrame final : public UI::ITopFrameUI
{
public:
    void Refresh() override { ++refreshes; }
    void SetShown(bool) override {}
    int refreshes = 0;
};

// Region changes and client setup go into one list, so a test can check their order as well as
// their number: setting region "eu" and then setting up the clients leaves "SetCurrentRegion eu",
// "InitServiceClients". The region reads back as set; the stage does not, since its setter drops
// the value and the getter gives a default one.
class RecordingEndpoints final : public IVTServiceEndpointFactory
{
public:
    Engine::Stage CurrentStage() const override { return Engine::Stage{}; }
    void SetCurrentStage(Engine::Stage) override {}
    std::string CurrentRegion() const override { return region; }
    void SetCurrentRegion(const std::string& value) override
    {
        region = value;
        calls.push_back("SetCurrentRegion " + value);
    }
    std::string GetServerStatusUrl() const override { return {}; }
    void InitServiceClients() override { calls.push_back("InitServiceClients"); }

    std::string region;
    std::vector<std::string> calls;
};

// A manager that counts the saves the account's setters ask of it.
class CountingManager final : public IUserDataManager
{
public:
    const Engine::UserData& UserData() const override { return account; }
    std::shared_ptr<const Engine::UserData> UserDataPtr() const override
    {
        // The aliasing constructor pairs an empty owner with the address of the member, so the
        // pointer never deletes the account. A shared_ptr made from the bare address would try to
        // free memory inside this object. The result is valid only as long as the manager lives.
        return {std::shared_ptr<void>{}, &account};
    }
    // Ignored, so UserData() keeps giving the member; a test that needs other contents writes to
    // `account` directly.
    void SetUserData(std::shared_ptr<Engine::UserData>) override {}
    void SaveUserData() override { ++saves; }
    std::int32_t GetHeroEquippedSkin(std::int32_t) const override { return 0; }
    void LoadGameOptionData() override {}
    void SetGameQualitySetting() override {}
    int GameOptionInputType() const override { return 0; }
    void SetGameOptionInputType(int) override {}
    void SaveGameOptions() override {}

    Engine::UserData account;
    int saves = 0;
};

// An engine whose player preferences live in a temporary folder, a few rows of game data (items 20001 to
// 20003, heroes 1 and 2, mastery level 2 of hero 1, account level 2, a starting deck), the real account
// manager, a top frame that counts its refreshes, an endpoint factory that records its calls, the graphics
// events and the log.
class AccountFixture : public ::testing::Test, public Platform::EventListener<GraphicVolumeManagerEvent>
{
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised tests carry slashes in both names: "Setters/AccountSetter" and
        // "StoresAndSavesByItsRule/Gem" become
        // "Setters-AccountSetter-StoresAndSavesByItsRule-Gem". Left in, the slashes would make
        // nested folders, and removing the innermost one would leave its parents behind.
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '-');
        folder = std::filesystem::temp_directory_path() / ("vantrel-account-" + name);
        // A run that was killed never reached TearDown, so preferences from it may still be here;
        // they must not leak into this run.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        _engine = std::make_unique<Platform::Engine>();
        Platform::Application::SetPersistentDataPath(folder.string());
        _log = std::make_unique<Vantrel::Testing::LogCapture>();
        LoadGameData();
        UI::ITopFrameUI::SetInstance(&topFrame);
        IVTServiceEndpointFactory::SetInstance(&endpoints);
        Platform::EventBus::Register<GraphicVolumeManagerEvent>(*this);
        // Made last, when the data folder, the game data and both instances are in place.
        manager = std::make_unique<UserDataManager>();
    }

    void TearDown() override
    {
        // The manager goes first, while the engine, the log and the doubles it may use still
        // exist.
        manager.reset();
        Platform::EventBus::Unregister<GraphicVolumeManagerEvent>(*this);
        // The endpoints and the top frame are members that end with the fixture; without the two
        // resets the shared pointers would dangle into the next test.
        IVTServiceEndpointFactory::SetInstance(nullptr);
        UI::ITopFrameUI::SetInstance(nullptr);
        _log.reset();
        _engine.reset();
        // The overload with an error code does not throw for a file system error, so a folder that
        // cannot be removed does not fail a test that passed.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void OnEvent(const GraphicVolumeManagerEvent& e) override { graphicEvents.push_back(e.Level); }

public:
    // Static and without use of fixture members, so it can also be called without a fixture
    // object. The rows are gathered in a local asset and handed to the shared DataManager in one
    // step at the end.
    static void LoadGameData()
    {
        Data::GameDataAsset game;
        const auto item =
            [&](std::int32_t id, Data::RarityType rarity, Data::DeckItemType kind, std::int32_t unlock)
        {
            auto row = std::make_shared<Data::ItemData>();
            row->RarityType = rarity;
            row->ItemType = kind;
            row->UnlockAccountLevel = unlock;
            game.Items.Add(id, row);
        };
        // Item 20002 is the only offense item and the only one that unlocks above level 1. Its
        // level 5 is also above the account level 2 of ValidState.
        item(20001, Data::RarityType::Rare, Data::DeckItemType::Defense, 1);
        item(20002, Data::RarityType::Epic, Data::DeckItemType::Offense, 5);
        item(20003, Data::RarityType::Common, Data::DeckItemType::Defense, 1);
        const auto hero = [&](std::int32_t id, std::int32_t defaultSkin)
        {
            auto row = std::make_shared<Data::HeroData>();
            row->DefaultSkin = defaultSkin;
            game.Heroes.Add(id, row);
        };
        // ValidState selects skin 102 for hero 1, not this default 101, so a test can tell a
        // stored choice from a fallback; for hero 2 both are 201.
        hero(1, 101);
        hero(2, 201);
        // Two levels of map: the hero id leads to a map keyed by mastery level. Just hero 1 at
        // level 2 has a row, which leaves hero 2 and the other levels for tests of a missing row.
        auto mastery = std::make_shared<Data::RecordMap<std::int32_t, Data::MasteryLevelData>>();
        auto masteryRow = std::make_shared<Data::MasteryLevelData>();
        masteryRow->RequiredExp = 10;
        mastery->Add(2, masteryRow);
        game.MasteryLevelData.Add(1, mastery);
        auto level = std::make_shared<Data::AccountLevelData>();
        level->RequiredExp = 40;
        game.AccountLevelData.Add(2, level);
        auto basic = std::make_shared<Data::BasicUserData>();
        basic->StartingDeckItemIds = {20001, 20003};
        basic->EquippedDeckItemIds = {20003};
        game.BasicUserData = basic;
        // Gives the rows "bp_s1_1" and "bp_s2_1", keyed by task id. The season ids are lower case
        // here, while the battle pass in ValidState carries "S1".
        for (const char* season : {"s1", "s2"})
        {
            auto pass = std::make_shared<Data::BattlePassData>();
            pass->TaskId = std::string("bp_") + season + "_1";
            pass->SeasonId = season;
            game.BattlePassData.Add(pass->TaskId, pass);
        }
        Data::DataManager::Instance().ConvertToData(game);
    }

    static void Stamp(google::protobuf::Timestamp& at, std::int64_t seconds, std::int32_t nanos = 0)
    {
        at.set_seconds(seconds);
        at.set_nanos(nanos);
    }

    static commons::DailyMission Mission(const std::string& taskId, std::int32_t reached)
    {
        commons::DailyMission mission;
        mission.set_taskid(taskId);
        Stamp(*mission.mutable_expiration(), 1'800'000'000);
        mission.set_type(commons::Mission_Type_ItemHit);
        mission.mutable_record()->set_measurevalue(reached);
        return mission;
    }

    // A state every rule accepts: a profile, both dates, two runners, three owned cards (two equipped), three
    // tasks, five daily and five pass missions, a rewarded ad and a battle pass.
    static commons::UserState ValidState()
    {
        // Returned by value, so a test can spoil one field of its own copy and know that this
        // field alone made the difference.
        commons::UserState state;
        commons::UserData& profile = *state.mutable_userdata();
        profile.set_userid("u-1");
        profile.set_nickname("Mina");
        profile.set_gold(350);
        profile.set_mmr(12.5f);
        profile.set_ranked(true);
        profile.set_accountlevel(2);
        profile.set_accountexp(55);
        profile.set_gem(7);
        profile.set_runnertag("Mina#0042");
        profile.set_boxticket(2);
        profile.set_heromaterial(90);
        profile.add_friendrunnertags("Kim#0001");
        // Hero ids are text in the message but numbers in the game data. Both heroes get mastery
        // level 2 with 15 experience: for hero 1 that is 5 past the row's 10, while hero 2 has no
        // row.
        const auto hero =
            [&](const char* id, std::int32_t cards, std::vector<std::string> skins, const char* selected)
        {
            commons::HeroEntry& entry = *state.add_heroes();
            entry.set_heroid(id);
            entry.set_level(3);
            entry.set_masterylevel(2);
            entry.set_masteryexp(15);
            entry.set_cardcount(cards);
            for (const std::string& skin : skins)
            {
                entry.add_ownedskinids(skin);
            }
            entry.set_selectedskinid(selected);
        };
        hero("1", 4, {"101", "102"}, "102");
        hero("2", 1, {"201"}, "201");
        const auto card = [&](std::int32_t id, std::int32_t level, std::int32_t count)
        {
            commons::DeckItemEntry& entry = *state.add_owneddeckitems();
            entry.set_deckitemid(id);
            entry.set_level(level);
            entry.set_count(count);
        };
        card(20001, 2, 5);
        card(20002, 1, 1);
        // A count of 0 is valid for an owned card, even for one that is equipped, as this one is.
        card(20003, 4, 0);
        // Equipped in another order than owned, so a conversion that sorts the deck or follows the
        // owned list shows up.
        state.add_equippeddeckitemids(20003);
        state.add_equippeddeckitemids(20001);
        (*state.mutable_claimabletasks())["reward_a"] = 3;
        (*state.mutable_claimabletasks())["reward_b"] = -1;
        (*state.mutable_claimabletasks())["reward_c"] = 0;
        // Must agree with the hero entries above: hero 1 owns skin 102 and has it selected. Change
        // them together.
        state.set_selectedheroid("1");
        state.set_selectedskinid("102");
        // The numbers reached are 1 to 5 for daily and 11 to 15 for pass missions, so no two
        // missions share a value and a swapped slot or list is noticed.
        for (int i = 1; i <= 5; ++i)
        {
            *state.add_dailymissions() = Mission("daily_" + std::to_string(i), i);
            *state.add_passmissions() = Mission("pass_" + std::to_string(i), 10 + i);
        }
        state.set_weeklymissionpoint(30);
        Stamp(*state.mutable_weeklymissionexpiration(), 1'800'000'000);
        state.set_welcomeattendancepoint(3);
        // 86,400 seconds, one day, after the weekly expiration, so mixing up the two dates gives a
        // wrong value.
        Stamp(*state.mutable_welcomeattendanceexpiration(), 1'800'086'400);
        commons::RewardedAd& ad = *state.add_rewardedads();
        ad.set_taskid("ad_1");
        // The one stamp here with a fraction: 500,000,000 nanoseconds make half a second, which a
        // conversion that reads only the seconds would lose.
        Stamp(*ad.mutable_expiration(), 1'800'000'000, 500'000'000);
        commons::BattlePass& pass = *state.mutable_battlepass();
        pass.set_season_id("S1");
        pass.set_type("VIP");
        pass.set_level(4);
        Stamp(*pass.mutable_stock_refill_time(), 1'800'000'000);
        state.set_missionrerollcost(100);
        state.set_currentmissionrerollcount(1);
        state.set_lastbaseclaimablelootboxrollcount(2);
        state.set_lastextraclaimablelootboxrollcount(1);
        return state;
    }

protected:
    // Usable only between SetUp and TearDown; outside them there is no log object to ask.
    std::size_t LogsContaining(const std::string& text) const { return _log->Count(text); }
    // What was logged since the engine started.
    const Vantrel::Testing::LogCapture& Log() const { return *_log; }

    std::filesystem::path folder;
    std::vector<int> graphicEvents;
    CountingTopFrame topFrame;
    RecordingEndpoints endpoints;
    // Held by pointer so that SetUp can make it after the engine and TearDown can end it before;
    // the engine and the log below are held this way for the same reason.
    std::unique_ptr<UserDataManager> manager;

private:
    std::unique_ptr<Platform::Engine> _engine;
    std::unique_ptr<Vantrel::Testing::LogCapture> _log;
};

} // namespace Vantrel::Engine::Testing
