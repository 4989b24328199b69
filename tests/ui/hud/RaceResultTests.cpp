// The match's result screens for one peer of a match of the shipped runners (a host, a client and a bot over
// a delayed, lossy loopback): the level scene's HUD loaded for the client, the screens reached as the race
// result synchronisation reaches them (through the process's result screens, in the client's scope), the
// account in the account manager and the backend a scripted frontend on 127.0.0.1.

#include "tests/support/match/MatchFixture.h"
#include "tests/support/ui/MatchResultHud.h"
#include "tests/support/ui/WidgetDriver.h"

#include "backend/account/UserDataManager.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "definition/common.pb.h"
#include "definition/lootbox.pb.h"
#include "definition/map.pb.h"
#include "framework/display/AtlasManager.h"
#include "match/core/backend/IOrchestratorServiceClient.h"
#include "match/core/backend/UserData.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/records/MatchType.h"
#include "match/core/session/records/NetworkRoomInfo.h"
#include "match/core/ui/ILootBoxClaimableChecker.h"
#include "match/core/ui/hud/IRaceResultScreens.h"
#include "platform/content/ContentKey.h"
#include "platform/engine/Time.h"
#include "platform/net/RunnerScope.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Texture2D.h"
#include "session/game/GameManager.h"
#include "tests/support/backend/CallScript.h"
#include "ui/hud/GameResultCameraController.h"
#include "ui/hud/GameStartCameraController.h"
#include "ui/hud/InGameResultRunnerUI.h"
#include "ui/hud/LeaderboardSlotUI.h"
#include "ui/hud/LeaderboardUI.h"
#include "ui/hud/RaceResultUI.h"
#include "ui/hud/RunnerWinningTimeline.h"

#include <grpcpp/grpcpp.h>

#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

constexpr const char* kClaimPath = "/frontend.Lootbox/ClaimMatchLootbox";
constexpr const char* kResultPanel = "RaceResultScreens/RaceResultUI/Panel";
constexpr const char* kBottomBar = "RaceResultScreens/RaceResultBottomUI";
constexpr const char* kRunnerPanel = "RaceResultScreens/InGameResultRunnerUI";

// A box ticket in stock or not; claims are made by the result screen itself, over the frontend client.
class TicketStock final : public UI::ILootBoxClaimableChecker
{
public:
    Platform::Task<bool> TryClaimLootBox(std::function<void()>) override
    {
        return Platform::Task<bool>::FromResult(false);
    }
    bool IsBoxTicketAvailable() const override { return ticket; }
    bool ticket = false;
};

class RecordingLobbyScenes final : public IGameSceneManager
{
public:
    Engine::SceneType SceneType() const override { return Engine::SceneType::IN_GAME; }
    bool IsGameScene() const override { return true; }
    void SetGameScene(Engine::SceneType sceneType, const std::string& sceneToLoad) override
    {
        switches.emplace_back(sceneType, sceneToLoad);
    }
    std::vector<std::pair<Engine::SceneType, std::string>> switches;
};

class RaceResultMatch : public MatchFixture
{
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        std::random_device random;
        _dataFolder = std::filesystem::temp_directory_path() /
                      ("vantrel-result-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(_dataFolder);
        IGameSceneManager::SetInstance(&_scenes);
        // The process's own checker (made once, by an earlier case) comes back at the end.
        _keptChecker = UI::ILootBoxClaimableChecker::Instance();
        UI::ILootBoxClaimableChecker::SetInstance(&_tickets);
        _accounts = std::make_unique<UserDataManager>();
    }
    void TearDown() override
    {
        _hud.reset();
        _frontend.reset();
        _accounts.reset();
        UI::ILootBoxClaimableChecker::SetInstance(_keptChecker);
        IGameSceneManager::SetInstance(nullptr);
        MatchFixture::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(_dataFolder, ignored);
    }

    NetworkRunner& Watched() { return *_clients.front(); }

    // Steps frames until the condition holds or the wall-clock bound passes (backend answers take real time;
    // the bound is generous for sanitizers and load).
    bool StepWithin(const std::function<bool()>& condition,
                    std::chrono::milliseconds bound = std::chrono::seconds(60))
    {
        const auto until = std::chrono::steady_clock::now() + bound;
        while (!condition() && std::chrono::steady_clock::now() < until)
        {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    // A match of the host, one client and a bot, running, with the client's HUD.
    void StartRunningMatch(Data::ModeType mode)
    {
        StartMatch(GameMode::Host, 1, 1, mode);
        Platform::GameObject& root = MatchResultHud::Load(*_content, Watched(), VANTREL_CONTENT_DIR);
        _hud =
            std::make_unique<Vantrel::Testing::WidgetDriver>(*_engine, root.transform(), [this] { Step(); });
        LoadAndStart();
        ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    }

    void ConnectFrontend()
    {
        _frontend = std::make_unique<MatchFrontend>(_content->System(), VANTREL_CONTENT_DIR, _dataFolder);
        ASSERT_TRUE(StepWithin([&] { return _frontend->auth->UserInitialized(); }));
        _frontend->StartSignIn();
        ASSERT_TRUE(StepWithin([&] { return _frontend->SignedIn(); }));
    }

    // The result screens as the client's synchronisation reaches them.
    template <class F> void AsWatched(F&& call)
    {
        const Platform::Net::RunnerScope scope(Watched());
        UI::IRaceResultScreens* screens = UI::IRaceResultScreens::Instance();
        ASSERT_NE(screens, nullptr);
        call(*screens);
    }

    IPlayer& WatchedPlayer()
    {
        const Platform::Net::RunnerScope scope(Watched());
        IPlayer* local = PlayerManager::GetTotalPlayer(Watched().LocalPlayer());
        EXPECT_NE(local, nullptr);
        return *local;
    }

    void SetAccount(float exp, int gold, int passPoints, float mmr, int heroId, float masteryExp)
    {
        auto account = std::make_shared<UserData>();
        account->SetExp(exp);
        account->SetGold(gold);
        account->SetMmr(mmr);
        account->BattlePass.PassPoints = passPoints;
        UserHero hero;
        hero.HeroId = heroId;
        hero.MasteryExp = masteryExp;
        account->Heroes.push_back(hero);
        _accounts->SetUserData(std::move(account));
    }

    // Every player of the match in the skin `skinOf` gives it, set on the state authority and awaited on the
    // watched peer.
    void SetSkins(const std::function<std::int32_t(const IPlayer&)>& skinOf)
    {
        {
            const Platform::Net::RunnerScope scope(*_server);
            for (IPlayer* player : PlayerManager::TotalPlayers())
            {
                player->SetSkinID(skinOf(*player));
            }
        }
        ASSERT_TRUE(StepWithin(
            [&]
            {
                const Platform::Net::RunnerScope scope(Watched());
                for (const IPlayer* player : PlayerManager::TotalPlayers())
                {
                    if (player->SkinID() != skinOf(*player))
                    {
                        return false;
                    }
                }
                return true;
            }));
    }

    // A stage prefab made for the watched peer.
    Platform::GameObject* MakeForWatched(const char* address)
    {
        const Platform::Net::RunnerScope scope(Watched());
        auto handle = _content->System().InstantiateAsync(Platform::Content::ContentKey(address));
        return handle.WaitForCompletion().Get();
    }

    // Sprites of these names in a common atlas of their own.
    static void AddSprites(const std::vector<std::string>& names)
    {
        auto atlas = std::make_shared<Platform::SpriteAtlas>("ResultTestAtlas");
        auto texture = std::make_shared<Platform::Texture2D>(8, 8);
        for (const std::string& name : names)
        {
            auto sprite = Platform::Sprite::Create(texture, Platform::Rect(0, 0, 8, 8), {0.5f, 0.5f});
            sprite->SetName(name);
            atlas->Add(sprite);
        }
        Core::AtlasManager::Instance().AddCommonAtlas(atlas);
    }

    std::filesystem::path _dataFolder;
    RecordingLobbyScenes _scenes;
    TicketStock _tickets;
    UI::ILootBoxClaimableChecker* _keptChecker = nullptr;
    std::unique_ptr<UserDataManager> _accounts;
    std::unique_ptr<MatchFrontend> _frontend;
    std::unique_ptr<Vantrel::Testing::WidgetDriver> _hud;
};

bool SameColour(const Platform::Color& a, const Platform::Color& b)
{
    return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f && std::fabs(a.b - b.b) < 1e-4f;
}

// The screen fills once per showing from the stored gains and the account: the place counted in the mode's
// order beside the suffix of the player's last rank, the runner's picture, and each row's value with its
// amount counting up from 0 with an ease-out over two seconds, hidden when 0, coloured by its sign. Before
// the game result the trophies row says the match is still on.
TEST_F(RaceResultMatch, TheResultScreenFillsOnceFromTheGainsAndTheAccountAndCountsEachRowUp)
{
    StartRunningMatch(Data::ModeType::Main);
    IPlayer& local = WatchedPlayer();
    // The runner in the hero's second skin, chosen on the state authority.
    const std::int32_t chosenSkin = local.HeroID() * 100 + 2;
    ASSERT_NE(Data::DataManager::Instance().GetSkin(chosenSkin, local.HeroID()), nullptr);
    {
        const Platform::Net::RunnerScope scope(*_server);
        PlayerManager::GetTotalPlayer(Watched().LocalPlayer())->SetSkinID(chosenSkin);
    }
    ASSERT_GE(StepUntil([&] { return local.SkinID() == chosenSkin; }), 0);
    SetAccount(120.7f, 500, 40, 10.0f, local.HeroID(), 33.9f);
    AddSprites({Data::DataManager::Instance().GetSkin(chosenSkin, local.HeroID())->RunnerBgPath,
                UI::RaceResultUI::kRankBadgeSprite});
    EXPECT_FALSE(_hud->Shown(kResultPanel)) << "hidden when made";
    AsWatched([](UI::IRaceResultScreens& screens) { screens.SetValue(35, 0, 2.0f, -12, 7); });
    {
        // Another peer's synchronisation does not reach this HUD.
        const Platform::Net::RunnerScope scope(*_server);
        UI::IRaceResultScreens::Instance()->OpenResult();
    }
    Step(2);
    EXPECT_FALSE(_hud->Shown(kResultPanel));
    AsWatched([](UI::IRaceResultScreens& screens) { screens.OpenResult(); });
    Step();
    ASSERT_TRUE(_hud->Shown(kResultPanel));
    const std::string panel = kResultPanel;

    int place = 0;
    {
        const Platform::Net::RunnerScope scope(Watched());
        const auto ordered = PlayerManager::RankOrderedPlayers(Data::ModeType::Main);
        ASSERT_TRUE(ordered.has_value());
        for (const IPlayer* entry : *ordered)
        {
            ++place;
            if (entry == &local)
            {
                break;
            }
        }
    }
    EXPECT_EQ(_hud->Text(panel + "/Rank"), std::to_string(place));
    EXPECT_EQ(_hud->Text(panel + "/Suffix"), UI::RaceResultUI::GetRankSuffix(local.LastRank()));
    EXPECT_EQ(_hud->Text(panel + "/Total"), "/3");
    const auto* skin = Data::DataManager::Instance().GetSkin(local.SkinID(), local.HeroID());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(_hud->SpriteName(panel + "/HeroPicture"), skin->RunnerBgPath);
    EXPECT_EQ(_hud->SpriteName(panel + "/Tier"), UI::RaceResultUI::kRankBadgeSprite);
    EXPECT_EQ(_hud->Text(panel + "/RowMmr/Value"), UI::RaceResultUI::kMatchInProgressText);
    EXPECT_EQ(_hud->Text(panel + "/RowMmr/Amount"), "");

    struct Row
    {
        const char* row;
        const char* value;
        int amount;
    };
    const std::vector<Row> rows = {
        {"RowExp", "120", 0}, {"RowMastery", "33", -12}, {"RowGold", "500", 35}, {"RowPassPoints", "40", 7}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.row);
        EXPECT_EQ(_hud->Text(panel + "/" + row.row + "/Value"), row.value);
        const std::string amount = panel + "/" + row.row + "/Amount";
        EXPECT_EQ(_hud->Shown(amount), row.amount != 0);
        if (row.amount != 0)
        {
            EXPECT_TRUE(SameColour(_hud->ColorOf(amount), row.amount > 0 ? UI::RaceResultUI::kPositiveColor
                                                                         : UI::RaceResultUI::kNegativeColor));
        }
    }
    const std::string gold = panel + "/RowGold/Amount";
    const auto shownGold = [&]
    {
        const std::string text = _hud->Text(gold);
        EXPECT_EQ(text.rfind(" +", 0), 0u) << text;
        return std::stoi(text.substr(2));
    };
    const float opened = Platform::Time::GetTime();
    ASSERT_GE(StepUntil([&] { return Platform::Time::GetTime() - opened >= 0.5f; }), 0);
    const int early = shownGold();
    EXPECT_GT(early, 35 / 2) << "an ease-out gives more than half within the first quarter";
    EXPECT_LT(early, 35);
    AsWatched([](UI::IRaceResultScreens& screens) { screens.OpenResult(); });
    Step();
    EXPECT_GE(shownGold(), early) << "a second open while shown does not fill again";
    ASSERT_GE(StepUntil([&] { return Platform::Time::GetTime() - opened >= 2.2f; }), 0);
    EXPECT_EQ(_hud->Text(gold), " +35");
    EXPECT_EQ(_hud->Text(panel + "/RowMastery/Amount"), " -12");
    EXPECT_EQ(_hud->Text(panel + "/RowPassPoints/Amount"), " +7");
}

// The orchestrator's reserved players of a dedicated match.
class ReservedResultPlayers final : public IOrchestratorServiceClient
{
public:
    std::vector<commons::PlayerEntry> players;
    const std::vector<commons::PlayerEntry>* Players() const override { return &players; }
};

// A dedicated server's match of two clients played through its rounds to the game result: the server reports
// the match, the orchestrator's scripted answer gives each player its gains, and the watched client's result
// screen opens after the cut-scene with the account's values and its own gains counted up.
TEST_F(RaceResultMatch, AMatchPlayedToTheGameResultFillsTheScreenFromTheReportedGains)
{
    ReservedResultPlayers reserved;
    ScopedInstance<IOrchestratorServiceClient> reservedInstance{&reserved};
    ScriptedMatchReporter reporter;
    StartMatch(GameMode::Server, 2, 0, Data::ModeType::Main);
    Platform::GameObject& root = MatchResultHud::Load(*_content, Watched(), VANTREL_CONTENT_DIR);
    _hud = std::make_unique<Vantrel::Testing::WidgetDriver>(*_engine, root.transform(), [this] { Step(); });
    std::vector<std::string> uids;
    for (NetworkRunner* client : _clients)
    {
        uids.push_back("user-" + std::to_string(client->LocalPlayer().PlayerId()));
        reserved.players.emplace_back().set_userid(uids.back());
        Game(*client).RPC_ReportLoaded(uids.back());
    }
    ASSERT_GE(StepUntil([&] { return Game(*_server).LoadedPlayers().size() == 2; }), 0);
    reporter.Answer({ResultEntry(uids[0], 35, 0, -12, 2.5f, 7), ResultEntry(uids[1], 10, 5, 3, -1.0f, 1)});
    SetAccount(120.7f, 500, 40, 10.0f, WatchedPlayer().HeroID(), 33.9f);

    const PlayerRef winner = Watched().LocalPlayer();
    LoadAndStart();
    PlayRound(winner);
    ASSERT_GE(StepUntilEntered(GamePhase::RoundResult), 0);
    PlayRound(winner);
    ASSERT_GE(StepUntilEntered(GamePhase::GameResult, 60 * 30), 0);
    ASSERT_GE(StepUntil([&] { return !reporter.calls.empty(); }), 0)
        << "the dedicated server reports the match";
    EXPECT_TRUE(reporter.calls.front().commit);
    ASSERT_TRUE(StepWithin([&] { return _hud->Shown(kResultPanel); }))
        << "the screen opens after the cut-scene";
    const std::string panel = kResultPanel;
    EXPECT_EQ(_hud->Text(panel + "/Rank"), "1") << "the winner";
    EXPECT_EQ(_hud->Text(panel + "/Total"), "/2");
    struct Row
    {
        const char* row;
        const char* value;
        const char* amount; // counted up to; nullptr: hidden
    };
    const float opened = Platform::Time::GetTime();
    ASSERT_GE(StepUntil([&] { return Platform::Time::GetTime() - opened >= 2.2f; }), 0);
    for (const Row& row : {Row{"RowExp", "120", nullptr}, Row{"RowMastery", "33", " -12"},
                           Row{"RowGold", "500", " +35"}, Row{"RowPassPoints", "40", " +7"}})
    {
        SCOPED_TRACE(row.row);
        EXPECT_EQ(_hud->Text(panel + "/" + row.row + "/Value"), row.value);
        const std::string amount = panel + "/" + row.row + "/Amount";
        EXPECT_EQ(_hud->Shown(amount), row.amount != nullptr);
        if (row.amount != nullptr)
        {
            EXPECT_EQ(_hud->Text(amount), row.amount);
        }
    }
}

TEST(RaceResultRankSuffix, ComesFromTheRankWithFirstForEveryOtherValue)
{
    const std::vector<std::pair<int, std::string>> cases = {{1, "ST"}, {2, "ND"}, {3, "RD"},
                                                            {4, "TH"}, {5, "ST"}, {0, "ST"}};
    for (const auto& [rank, suffix] : cases)
    {
        EXPECT_EQ(UI::RaceResultUI::GetRankSuffix(rank), suffix) << rank;
    }
}

// A runner who is out sees the bottom bar; its lobby button opens the result screen and hides the bar, which
// opens again only after it was closed. The runner panel fills a row per ranked runner and hides the rest.
TEST_F(RaceResultMatch, TheBottomBarOpensTheResultScreenAndTheRunnerPanelHidesRowsPastTheLastRunner)
{
    StartRunningMatch(Data::ModeType::Main);
    IPlayer& local = WatchedPlayer();
    SetAccount(0.0f, 0, 0, 0.0f, local.HeroID(), 0.0f);
    AsWatched(
        [](UI::IRaceResultScreens& screens)
        {
            screens.SetValue(0, 0, 0.0f, 0, 0);
            screens.OpenBottomBar();
        });
    Step();
    ASSERT_TRUE(_hud->Shown(kBottomBar));
    _hud->Click(std::string(kBottomBar) + "/BtnObserve");
    EXPECT_TRUE(_hud->Shown(kBottomBar)) << "watching keeps the bar";
    _hud->Click(std::string(kBottomBar) + "/BtnLobby");
    EXPECT_FALSE(_hud->Shown(kBottomBar));
    EXPECT_TRUE(_hud->Shown(kResultPanel));
    AsWatched([](UI::IRaceResultScreens& screens) { screens.OpenBottomBar(); });
    Step();
    EXPECT_FALSE(_hud->Shown(kBottomBar)) << "still open: the bar does not show again before a close";
    AsWatched(
        [](UI::IRaceResultScreens& screens)
        {
            screens.CloseBottomBar();
            screens.OpenBottomBar();
        });
    Step();
    EXPECT_TRUE(_hud->Shown(kBottomBar));

    auto& runners = _hud->Get<UI::InGameResultRunnerUI>(kRunnerPanel);
    runners.UpdateData();
    const std::string panel = kRunnerPanel;
    {
        const Platform::Net::RunnerScope scope(Watched());
        const auto ordered = PlayerManager::RankOrderedPlayers(Data::ModeType::Main);
        ASSERT_TRUE(ordered.has_value());
        ASSERT_EQ(ordered->size(), 3u);
        for (std::size_t i = 0; i < ordered->size(); ++i)
        {
            const std::string slot = panel + "/Slot" + std::to_string(i + 1);
            EXPECT_EQ(_hud->Text(slot + "/Name"), (*ordered)[i]->PlayerName());
            EXPECT_FALSE(_hud->Get<Platform::Text>(slot + "/Name").SupportRichText());
            EXPECT_EQ(_hud->Text(slot + "/Mmr"),
                      std::to_string(UserData::MmrToTrophies((*ordered)[i]->Mmr())));
        }
    }
    EXPECT_FALSE(_hud->Find(panel + "/Slot4").ActiveSelf()) << "three runners, four rows";
}

// The lobby button claims the match loot box once, over the frontend, only when a ticket is available, and
// leaves for the lobby in every case; a claim failing with a status or past its deadline still leaves and
// shows the failure popup's text.
TEST_F(RaceResultMatch, TheLobbyButtonClaimsTheLootBoxOnlyWithATicketAndAlwaysLeaves)
{
    StartRunningMatch(Data::ModeType::Main);
    ConnectFrontend();
    SetAccount(0.0f, 0, 0, 0.0f, WatchedPlayer().HeroID(), 0.0f);
    struct Case
    {
        const char* name;
        bool ticket;
        grpc::StatusCode answer;
        std::size_t calls;    // claims the server sees at least
        std::size_t maxCalls; // and at most (the channel retries a claim past its deadline)
        bool popup;
    };
    const std::vector<Case> cases = {
        {"no ticket", false, grpc::StatusCode::OK, 0, 0, false},
        {"a ticket", true, grpc::StatusCode::OK, 1, 1, false},
        {"a ticket, the claim failing", true, grpc::StatusCode::FAILED_PRECONDITION, 1, 1, true},
        {"a ticket, the claim past its deadline", true, grpc::StatusCode::DEADLINE_EXCEEDED, 1, 3, true},
    };
    auto& screen = _hud->Get<UI::RaceResultUI>("RaceResultScreens/RaceResultUI");
    const std::string button = std::string(kResultPanel) + "/BtnLobby";
    const std::string popup =
        Data::LocalizationKeyExtension::Get(Data::LocalizationKey::ERROR_MSG_FAILED_TO_GET_MATCH_LOOT_BOX);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        _tickets.ticket = c.ticket;
        _scenes.switches.clear();
        // An earlier case's popup is put away, so each case's own shows.
        if (Platform::GameObject* shown = _hud->TryFind("AnnouncementUI"))
        {
            shown->SetActive(false);
        }
        const std::size_t before = _frontend->server.Calls(kClaimPath).size();
        for (std::size_t attempt = 0; c.ticket && attempt < c.maxCalls; ++attempt)
        {
            _frontend->server.Enqueue(
                kClaimPath, c.answer == grpc::StatusCode::OK
                                ? Vantrel::Testing::CallScript().Answer(frontend::ClaimMatchLootboxResponse())
                                : Vantrel::Testing::CallScript().Fail(c.answer, "down"));
        }
        screen.OnClose();
        AsWatched([](UI::IRaceResultScreens& screens) { screens.OpenResult(); });
        Step(2);
        EXPECT_EQ(_hud->Text(button + "/Label"),
                  Data::LocalizationKeyExtension::Get(
                      c.ticket ? Data::LocalizationKey::RACE_RESULT_UI_BUTTON_OPEN_LOOT_BOX
                               : Data::LocalizationKey::INGAME_SETTING_RETURNTOLOBBY));
        _hud->Click(button);
        ASSERT_TRUE(StepWithin([&] { return !_scenes.switches.empty(); }));
        const std::size_t claims = _frontend->server.Calls(kClaimPath).size() - before;
        EXPECT_GE(claims, c.calls);
        EXPECT_LE(claims, c.maxCalls);
        EXPECT_EQ(_scenes.switches.front().first, Engine::SceneType::LOBBY);
        EXPECT_EQ(_scenes.switches.front().second, "");
        if (c.popup)
        {
            EXPECT_GE(StepUntil(
                          [&]
                          {
                              return _hud->TryFind("AnnouncementUI") != nullptr &&
                                     _hud->Shown("AnnouncementUI") &&
                                     _hud->Text("AnnouncementUI/Panel/Message") == popup;
                          }),
                      0);
        }
    }
}

// The result stage stands the final placing on its points as the lobby models of the skins played, each
// fired into its pose with "VictoryRank" 1 for the winner and 4 for every other place, keeps its models for a
// later highlight, and shows camera, light, effect and then the runner panel at the game result.
TEST_F(RaceResultMatch, TheResultStageStandsThePlacingInItsSkinsAndShowsAtTheGameResult)
{
    StartRunningMatch(Data::ModeType::Main);
    IPlayer& local = WatchedPlayer();
    const std::int32_t chosenSkin = local.HeroID() * 100 + 2;
    // The watched player in the hero's second skin, the others in their first.
    const PlayerRef watched = Watched().LocalPlayer();
    SetSkins([&](const IPlayer& player)
             { return player.PlayerRef() == watched ? chosenSkin : player.HeroID() * 100 + 1; });
    Platform::GameObject* made = MakeForWatched("stages/GameResultStage");
    ASSERT_NE(made, nullptr);
    Step(2);
    auto* stage = made->GetComponent<UI::GameResultCameraController>();
    ASSERT_NE(stage, nullptr);
    const auto shown = [&](const char* path)
    { return made->transform().Find(path)->gameObject().ActiveInHierarchy(); };
    for (const char* part : {"ResultCamera", "DirectionalLight", "Effect", "Points/Point1"})
    {
        EXPECT_FALSE(shown(part)) << part;
    }
    const std::string panel = kRunnerPanel;
    EXPECT_FALSE(_hud->Find(panel).ActiveSelf());

    Engine::GamePhaseChangedEvent::Trigger(GamePhase::POTG, _server);
    Step();
    EXPECT_EQ(stage->Slots()[0].HeroId, 0) << "another peer's highlight is not this stage's";
    Engine::GamePhaseChangedEvent::Trigger(GamePhase::POTG, &Watched());
    ASSERT_TRUE(StepWithin(
        [&]
        {
            const auto& slots = stage->Slots();
            return slots[0].ResultCharacter.Get() && slots[1].ResultCharacter.Get() &&
                   slots[2].ResultCharacter.Get();
        }));
    std::vector<IPlayer*> ordered;
    {
        const Platform::Net::RunnerScope scope(Watched());
        ordered = *PlayerManager::RankOrderedPlayers(Data::ModeType::Main);
    }
    ASSERT_EQ(ordered.size(), 3u);
    std::vector<Platform::GameObject*> models;
    for (std::size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        const UI::GameResultCharacterData& slot = stage->Slots()[i];
        if (i == 3)
        {
            EXPECT_EQ(slot.ResultCharacter.Get(), nullptr);
            EXPECT_FALSE(shown("Points/Point4")) << "three runners, four places";
            continue;
        }
        Platform::GameObject* model = slot.ResultCharacter.Get();
        models.push_back(model);
        const auto* skin = Data::DataManager::Instance().GetSkin(ordered[i]->SkinID(), ordered[i]->HeroID());
        ASSERT_NE(skin, nullptr);
        const std::string leaf = skin->LobbyAssetPath.substr(skin->LobbyAssetPath.rfind('/') + 1);
        EXPECT_EQ(model->Name().rfind(leaf, 0), 0u) << model->Name() << " for " << skin->LobbyAssetPath;
        EXPECT_EQ(&model->transform().Parent()->gameObject(), slot.Point.Get());
        EXPECT_FLOAT_EQ(model->transform().LocalScale().x, 0.4f);
        EXPECT_TRUE(slot.Point.Get()->ActiveInHierarchy());
        ASSERT_NE(slot.Animator.Get(), nullptr);
        EXPECT_EQ(slot.Animator.Get()->GetInteger("VictoryRank"), i == 0 ? 1 : 4);
        if (ordered[i] == &local)
        {
            EXPECT_EQ(skin->ID, chosenSkin) << "the skin played, not the hero's first";
        }
    }
    Engine::GamePhaseChangedEvent::Trigger(GamePhase::POTG, &Watched());
    Step(3);
    for (std::size_t i = 0; i < models.size(); ++i)
    {
        EXPECT_EQ(stage->Slots()[i].ResultCharacter.Get(), models[i]) << "loaded models are shown again";
    }

    Engine::GamePhaseChangedEvent::Trigger(GamePhase::GameResult, &Watched());
    Step();
    for (const char* part : {"ResultCamera", "DirectionalLight", "Effect"})
    {
        EXPECT_TRUE(shown(part)) << part;
    }
    const float at = Platform::Time::GetTime();
    ASSERT_TRUE(StepWithin([&] { return _hud->Find(panel).ActiveSelf(); }));
    EXPECT_NEAR(Platform::Time::GetTime() - at,
                static_cast<float>(UI::GameResultCameraController::PanelDelaySeconds()), 0.2f);
    EXPECT_EQ(_hud->Text(panel + "/Slot1/Name"), ordered[0]->PlayerName());
}

// A result model that brings its own winning timeline plays it and keeps the stage camera off through the
// game result, while light and effect come on.
TEST_F(RaceResultMatch, AWinningTimelineKeepsTheResultCameraOff)
{
    StartRunningMatch(Data::ModeType::Main);
    SetSkins([](const IPlayer& player) { return player.HeroID() * 100 + 3; });
    Platform::GameObject* made = MakeForWatched("stages/GameResultStage");
    ASSERT_NE(made, nullptr);
    Step(2);
    auto* stage = made->GetComponent<UI::GameResultCameraController>();
    Engine::GamePhaseChangedEvent::Trigger(GamePhase::POTG, &Watched());
    ASSERT_TRUE(StepWithin([&] { return stage->Slots()[2].ResultCharacter.Get() != nullptr; }));
    Step(2);
    Engine::RunnerWinningTimeline* timeline = stage->WinningTimeline();
    ASSERT_NE(timeline, nullptr);
    ASSERT_NE(timeline->Director(), nullptr);
    EXPECT_EQ(timeline->Director()->PlayableAsset(), timeline->WinTimeline());
    EXPECT_EQ(timeline->Director()->State(), Platform::PlayState::Playing);
    Engine::GamePhaseChangedEvent::Trigger(GamePhase::GameResult, &Watched());
    Step();
    EXPECT_FALSE(made->transform().Find("ResultCamera")->gameObject().ActiveSelf());
    EXPECT_TRUE(made->transform().Find("DirectionalLight")->gameObject().ActiveSelf());
    EXPECT_TRUE(made->transform().Find("Effect")->gameObject().ActiveSelf());
}

// The start stage stands the players in registry order as the lobby models of their heroes' first skins,
// whatever skin was chosen, can swap them for the in-race models of those skins and back, and is put away at
// the countdown.
TEST_F(RaceResultMatch, TheStartStageStandsThePlayersInTheirHeroesFirstSkinsUntilTheCountdown)
{
    StartRunningMatch(Data::ModeType::Main);
    // Every runner in its hero's third skin.
    SetSkins([](const IPlayer& player) { return player.HeroID() * 100 + 3; });
    std::vector<IPlayer*> players;
    {
        const Platform::Net::RunnerScope scope(Watched());
        players = PlayerManager::TotalPlayers();
    }
    Platform::GameObject* made = MakeForWatched("stages/GameStartStage");
    ASSERT_NE(made, nullptr);
    auto* stage = made->GetComponent<UI::GameStartCameraController>();
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(players.size(), 3u);
    ASSERT_TRUE(StepWithin(
        [&]
        {
            return stage->Slots()[0].LobbyCharacter.Get() && stage->Slots()[1].LobbyCharacter.Get() &&
                   stage->Slots()[2].LobbyCharacter.Get();
        }));
    for (std::size_t i = 0; i < players.size(); ++i)
    {
        SCOPED_TRACE(i);
        const UI::GameStartCharacterData& slot = stage->Slots()[i];
        EXPECT_EQ(slot.HeroID, players[i]->HeroID());
        const auto& first = (*Data::DataManager::Instance().CharacterSkinData().Find(slot.HeroID))->front();
        const std::string leaf = first->LobbyAssetPath.substr(first->LobbyAssetPath.rfind('/') + 1);
        EXPECT_EQ(slot.LobbyCharacter.Get()->Name().rfind(leaf, 0), 0u) << slot.LobbyCharacter.Get()->Name();
        EXPECT_EQ(&slot.LobbyCharacter.Get()->transform().Parent()->gameObject(), slot.Point.Get());
    }
    EXPECT_EQ(stage->Slots()[3].LobbyCharacter.Get(), nullptr);

    // The in-race models of the same first skins take the lobby models' places, and give them back; a model
    // once loaded is shown again rather than loaded anew.
    stage->SpawnSDCharacters();
    ASSERT_TRUE(StepWithin(
        [&]
        {
            return stage->Slots()[0].SDCharacter.Get() && stage->Slots()[1].SDCharacter.Get() &&
                   stage->Slots()[2].SDCharacter.Get();
        }));
    for (std::size_t i = 0; i < players.size(); ++i)
    {
        SCOPED_TRACE(i);
        const UI::GameStartCharacterData& slot = stage->Slots()[i];
        const auto& first = (*Data::DataManager::Instance().CharacterSkinData().Find(slot.HeroID))->front();
        const std::string leaf = first->AssetPath.substr(first->AssetPath.rfind('/') + 1);
        EXPECT_EQ(slot.SDCharacter.Get()->Name().rfind(leaf, 0), 0u) << slot.SDCharacter.Get()->Name();
        EXPECT_EQ(&slot.SDCharacter.Get()->transform().Parent()->gameObject(), slot.Point.Get());
        EXPECT_TRUE(slot.SDCharacter.Get()->ActiveSelf());
        EXPECT_FALSE(slot.LobbyCharacter.Get()->ActiveSelf());
    }
    EXPECT_EQ(stage->Slots()[3].SDCharacter.Get(), nullptr) << "a point without a player stays empty";
    const Platform::GameObject* firstModel = stage->Slots()[0].SDCharacter.Get();
    stage->SpawnLobbyCharacters();
    EXPECT_TRUE(stage->Slots()[0].LobbyCharacter.Get()->ActiveSelf());
    EXPECT_FALSE(stage->Slots()[0].SDCharacter.Get()->ActiveSelf());
    stage->SpawnSDCharacters();
    EXPECT_EQ(stage->Slots()[0].SDCharacter.Get(), firstModel);
    EXPECT_TRUE(firstModel->ActiveSelf());
    EXPECT_FALSE(stage->Slots()[0].LobbyCharacter.Get()->ActiveSelf());

    stage->ActivateResultCamera();
    EXPECT_TRUE(made->transform().Find("StartCamera")->gameObject().ActiveSelf());
    Engine::GamePhaseChangedEvent::Trigger(GamePhase::Countdown, &Watched());
    EXPECT_FALSE(made->transform().Find("StartCamera")->gameObject().ActiveSelf());
    EXPECT_TRUE(made->transform().Find("DirectionalLight")->gameObject().ActiveSelf());
    EXPECT_FALSE(stage->Slots()[0].Point.Get()->ActiveSelf());
}

struct BoardRow
{
    std::string name;
    float time;
    std::string heroId = "1";
};

commons::MapEntry MapWithRows(const std::string& creator, const std::string& map,
                              const std::vector<BoardRow>& rows)
{
    commons::MapEntry entry;
    entry.set_creatorid(creator);
    entry.set_mapname(map);
    for (const BoardRow& row : rows)
    {
        commons::LeaderboardEntry* line = entry.add_leaderboard();
        line->set_userid("uid-" + row.name);
        line->set_nickname(row.name);
        line->set_heroid(row.heroId);
        line->set_score(row.time);
    }
    return entry;
}

class LeaderboardMatch : public RaceResultMatch
{
protected:
    static constexpr const char* kBoard = "RaceResultScreens/LeaderboardUI";
    static constexpr const char* kGetMapPath = "/frontend.Map/GetMap";

    void StartTimeAttack()
    {
        StartRunningMatch(Data::ModeType::TimeAttack);
        ConnectFrontend();
        auto account = std::make_shared<UserData>();
        account->SetNickname("Me");
        _accounts->SetUserData(std::move(account));
    }

    // The room as the watched peer has it.
    NetworkRoomInfo Room() { return Game(Watched()).Room(); }

    // The board loaded from the scripted map record, then shown with the local run at `localTime`.
    void LoadAndShow(const std::vector<BoardRow>& rows, float localTime, std::size_t expectRead)
    {
        const NetworkRoomInfo room = Room();
        frontend::GetMapResponse answer;
        *answer.mutable_map() = MapWithRows(room.MapCreatorId.ToString(), room.MapName.ToString(), rows);
        _frontend->server.Enqueue(kGetMapPath, Vantrel::Testing::CallScript().Answer(answer));
        auto& board = _hud->Get<UI::LeaderboardUI>(kBoard);
        AsWatched([](UI::IRaceResultScreens& screens) { screens.LoadLeaderboards(); });
        ASSERT_TRUE(StepWithin(
            [&] {
                return _frontend->server.Calls(kGetMapPath).size() >= 1 && board.EntryCount() == expectRead;
            }));
        Step(2);
        ASSERT_EQ(board.EntryCount(), expectRead);
        {
            const Platform::Net::RunnerScope scope(*_server);
            PlayerManager::GetTotalPlayer(Watched().LocalPlayer())->SetScore(localTime);
        }
        ASSERT_TRUE(StepWithin([&] { return WatchedPlayer().Score() == localTime; }));
        AsWatched([](UI::IRaceResultScreens& screens) { screens.ShowLeaderboard(); });
        Step();
    }

    std::string Row(int place) const { return std::string(kBoard) + "/Rows/Slot" + std::to_string(place); }
    std::string Mine() const { return std::string(kBoard) + "/Rows/PlayerSlot"; }
};

// The local run is placed among the level's entries by time, after the entries of its own time, in the
// marked row where the row of its place stood; past the tenth place the marked row shows it without a place
// in the tenth row's stead. Showing the board again does not add the run a second time.
TEST_F(LeaderboardMatch, TheLocalRunIsPlacedAmongTheLevelsRunsOnceByTheBoardsRules)
{
    StartTimeAttack();
    struct Case
    {
        const char* name;
        std::vector<BoardRow> rows;
        float local;
        int place;                                      // the local run's place, 11 for past the board
        std::vector<std::pair<int, std::string>> times; // rows by place and the time they show
    };
    std::vector<BoardRow> tenFaster;
    for (int i = 1; i <= 10; ++i)
    {
        tenFaster.push_back({"r" + std::to_string(i), static_cast<float>(i)});
    }
    const std::vector<Case> cases = {
        {"no entries", {}, 30.0f, 1, {{2, "--:--.--"}, {10, "--:--.--"}}},
        {"a tie",
         {{"a", 10.0f}, {"b", 30.0f}, {"c", 50.0f}},
         30.0f,
         3,
         {{1, "00:10.00"}, {2, "00:30.00"}, {4, "00:50.00"}, {5, "--:--.--"}}},
        {"ten at least as fast", tenFaster, 10.0f, 11, {{1, "00:01.00"}, {9, "00:09.00"}}},
        {"long times",
         {{"a", 65.437f}, {"b", 3599.999f}, {"c", 3600.0f}},
         4000.0f,
         4,
         {{1, "01:05.43"}, {2, "59:59.99"}, {3, "60:00.00"}, {5, "--:--.--"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LoadAndShow(c.rows, c.local, c.rows.size());
        AsWatched([](UI::IRaceResultScreens& screens) { screens.ShowLeaderboard(); });
        Step();
        ASSERT_TRUE(_hud->Shown(kBoard));
        const auto& drawn = _hud->Get<UI::LeaderboardUI>(kBoard).Drawn();
        EXPECT_EQ(drawn.size(), c.rows.size() + 1) << "one local run, however often the board is shown";
        ASSERT_TRUE(_hud->Shown(Mine()));
        EXPECT_EQ(_hud->Text(Mine() + "/Name"), "Me");
        EXPECT_EQ(_hud->Text(Mine() + "/Time"), UI::LeaderboardSlotUI::FormatTime(c.local));
        if (c.place <= 10)
        {
            EXPECT_EQ(_hud->Text(Mine() + "/Number"), std::to_string(c.place));
            EXPECT_FALSE(_hud->Shown(Row(c.place)));
            EXPECT_EQ(_hud->Find(Mine()).transform().GetSiblingIndex(), c.place - 1);
        }
        else
        {
            EXPECT_EQ(_hud->Text(Mine() + "/Number"), "");
            EXPECT_FALSE(_hud->Shown(Row(10)));
        }
        for (const auto& [place, time] : c.times)
        {
            EXPECT_TRUE(_hud->Shown(Row(place))) << place;
            EXPECT_EQ(_hud->Text(Row(place) + "/Time"), time) << place;
        }
    }
}

// Another player's name comes without markup; a row whose hero id is not a decimal number ends the reading,
// keeping the rows before it; the lobby button leaves the match.
TEST_F(LeaderboardMatch, RowsAreReadUpToTheFirstBadHeroIdAndNamesStayPlainText)
{
    StartTimeAttack();
    LoadAndShow({{"<color=red>loud</color>", 10.0f}, {"bad", 20.0f, "x7"}, {"after", 30.0f}}, 40.0f, 1);
    EXPECT_EQ(_hud->Text(Row(1) + "/Name"), "<color=red>loud</color>");
    EXPECT_FALSE(_hud->Get<Platform::Text>(Row(1) + "/Name").SupportRichText());
    EXPECT_EQ(_hud->Text(Mine() + "/Number"), "2");
    _scenes.switches.clear();
    _hud->Click(std::string(kBoard) + "/BtnLobby");
    EXPECT_TRUE(StepWithin([&] { return Watched().IsShutdown() || !Watched().IsRunning(); }))
        << "the watched peer's session ends, which returns it to the lobby";
    EXPECT_TRUE(_scenes.switches.empty()) << "a running session is ended, not left by a scene switch";
    EXPECT_FALSE(_server->IsShutdown()) << "only the watched peer leaves";
}

// In a daily-puzzle room the board takes the current daily puzzle's rows, only when the puzzle is the room's
// level; a failed request shows the daily failure in the popup.
TEST_F(LeaderboardMatch, ADailyPuzzleRoomReadsTheDailyRecordOfItsOwnLevelOnly)
{
    StartTimeAttack();
    NetworkRoomInfo room = Game(*_server).RoomInfo.Get();
    room.MatchType = MatchType::DailyPuzzle;
    Game(*_server).RoomInfo = room;
    ASSERT_TRUE(StepWithin([&] { return Room().MatchType == MatchType::DailyPuzzle; }));
    constexpr const char* kDailyPath = "/frontend.Map/GetDailyPuzzle";
    struct Case
    {
        const char* name;
        std::string creator;
        std::string map;
        bool fail;
        std::size_t read;
    };
    const std::vector<Case> cases = {
        {"the room's level", room.MapCreatorId.ToString(), room.MapName.ToString(), false, 2},
        {"another level's name", room.MapCreatorId.ToString(), "someone_elses", false, 0},
        {"another creator", "someone", room.MapName.ToString(), false, 0},
        {"a failed request", "", "", true, 0},
    };
    auto& board = _hud->Get<UI::LeaderboardUI>(kBoard);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::size_t before = _frontend->server.Calls(kDailyPath).size();
        if (c.fail)
        {
            _frontend->server.Enqueue(
                kDailyPath, Vantrel::Testing::CallScript().Fail(grpc::StatusCode::FAILED_PRECONDITION, "no"));
        }
        else
        {
            frontend::GetDailyPuzzleResponse answer;
            *answer.mutable_map() = MapWithRows(c.creator, c.map, {{"a", 10.0f}, {"b", 20.0f}});
            answer.mutable_expiration()->set_seconds(2000000000);
            _frontend->server.Enqueue(kDailyPath, Vantrel::Testing::CallScript().Answer(answer));
        }
        AsWatched([](UI::IRaceResultScreens& screens) { screens.LoadLeaderboards(); });
        ASSERT_TRUE(StepWithin([&] { return _frontend->server.Calls(kDailyPath).size() > before; }));
        Step(30);
        EXPECT_EQ(board.EntryCount(), c.read);
        if (c.fail)
        {
            EXPECT_TRUE(StepWithin(
                [&]
                {
                    return _hud->Shown("AnnouncementUI") &&
                           _hud->Text("AnnouncementUI/Panel/Message") == UI::LeaderboardUI::kDailyFailedText;
                }));
        }
    }
    EXPECT_TRUE(_frontend->server.Calls(kGetMapPath).empty())
        << "a daily-puzzle room asks for no level record";
}

} // namespace
} // namespace Vantrel::Engine::Testing
