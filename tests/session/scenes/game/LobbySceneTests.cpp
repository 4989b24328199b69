#include "SceneSwitchSupport.h"

#include "backend/IFrontendServiceClient.h"
#include "backend/IUserDataManager.h"
#include "data/localization/LocalizationDataAsset.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationManager.h"
#include "framework/tools/AnnouncementPopup.h"
#include "framework/ui/UIManager.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/PrefabRegistry.h"
#include "session/players/DeckManager.h"
#include "session/scenes/LobbyScene.h"
#include "ui/IEnterNickNameUI.h"
#include "ui/IGalleryController.h"
#include "ui/IGroupRunnerManager.h"
#include "ui/ILootBoxClaimableChecker.h"
#include "ui/ITopFrameUI.h"
#include "ui/lobby/ILobbyUI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace Vantrel::Engine::Testing
{
namespace
{
using Platform::TaskCompletionSource;
using Lines = std::vector<std::string>;

// The three backend requests, each answered when the test says so.
class FakeFrontend final : public IFrontendServiceClient
{
public:
    Platform::Task<Catalog> GetCatalog() override
    {
        Record("GetCatalog");
        return catalog->GetTask();
    }
    Platform::Task<void> GetLayout() override
    {
        Record("GetLayout");
        return layout->GetTask();
    }
    Platform::Task<void> Sync() override
    {
        // A fresh answer per request: a repeated load asks again.
        sync = std::make_shared<TaskCompletionSource<void>>();
        if (answerSync)
        {
            sync->TrySetResult();
        }
        Record("Sync");
        return sync->GetTask();
    }
    void HandleMatchmakeResponse(const frontend::MatchmakeResponse&) override {}
    void HandleTimeAttackResponse(const frontend::MatchmakeResponse&) override {}

    void Record(const char* call)
    {
        calls->push_back(call);
        if (firstCallTime < 0.0f)
        {
            firstCallTime = Platform::Time::GetTime();
        }
    }
    void AnswerAll()
    {
        sync->TrySetResult();
        catalog->TrySetResult({});
        layout->TrySetResult();
    }

    std::shared_ptr<Lines> calls;
    bool answerSync = false;
    float firstCallTime = -1.0f;
    std::shared_ptr<TaskCompletionSource<void>> sync = std::make_shared<TaskCompletionSource<void>>();
    std::shared_ptr<TaskCompletionSource<Catalog>> catalog =
        std::make_shared<TaskCompletionSource<Catalog>>();
    std::shared_ptr<TaskCompletionSource<void>> layout = std::make_shared<TaskCompletionSource<void>>();
};

class FakeTopFrame final : public UI::ITopFrameUI
{
public:
    void Refresh() override { calls->push_back("TopFrameUI.Refresh"); }
    std::shared_ptr<Lines> calls;
};

class FakeLobbyUI final : public UI::ILobbyUI
{
public:
    void Open() override { calls->push_back("LobbyUI.Open"); }
    void Refresh() override { calls->push_back("LobbyUI.Refresh"); }
    void SetOnGameModeUpdated(GameModeCallback) override {}
    std::shared_ptr<Lines> calls;
};

class FakeLootBoxes final : public UI::ILootBoxClaimableChecker
{
public:
    Platform::Task<bool> TryClaimLootBox(std::function<void()> onClaimed) override
    {
        calls->push_back("TryClaimLootBox");
        onClaimed();
        return Platform::Task<bool>::FromResult(true);
    }
    std::shared_ptr<Lines> calls;
};

class FakeParty final : public UI::IGroupRunnerManager
{
public:
    void Clear() override { calls->push_back("GroupRunnerManager.Clear"); }
    std::shared_ptr<Lines> calls;
};

class FakeNickname final : public UI::IEnterNickNameUI
{
public:
    void Open(std::function<void()> onClose) override
    {
        calls->push_back(onClose ? "EnterNickNameUI.Open(action)" : "EnterNickNameUI.Open");
    }
    std::shared_ptr<Lines> calls;
};

class FakeGallery final : public UI::IGalleryController
{
public:
    Platform::Task<void> Init() override
    {
        calls->push_back("GalleryController.Init");
        return Platform::Task<void>::CompletedTask();
    }
    void InitCamera() override { calls->push_back("GalleryController.InitCamera"); }
    std::shared_ptr<Lines> calls;
};

class FakeAccount final : public IUserDataManager
{
public:
    const Engine::UserData& UserData() const override { return account; }
    std::int32_t GetHeroEquippedSkin(std::int32_t) const override { return 0; }
    void LoadGameOptionData() override {}
    void SetGameQualitySetting() override {}
    int GameOptionInputType() const override { return 0; }
    void SetGameOptionInputType(int) override {}
    void SaveGameOptions() override {}
    Engine::UserData account;
};

// The lobby entered through the loading sequence with the backend, the screens and the account faked; the
// screens it instantiates come from a content catalog in a temporary folder.
class LobbyEntry : public ScenePeers
{
protected:
    void SetUp() override
    {
        ScenePeers::SetUp();
        for (auto* calls : {&_frontend.calls, &_topFrame.calls, &_lobbyUI.calls, &_lootBoxes.calls,
                            &_party.calls, &_nickname.calls, &_gallery.calls})
        {
            *calls = _calls;
        }
        _account.account.Nickname = "Runner";
        Tools::AnnouncementPopup::SetOpener(
            [popups = _popups](const std::string& message, Tools::AnnouncementPopup::OnClose)
            {
                popups->emplace_back(Platform::Time::GetTime(), message);
                return Platform::Task<void>::CompletedTask();
            });
        auto texts = Data::LocalizationDataAsset::Load(VANTREL_LOCALIZATION_ASSET);
        Data::LocalizationManager::Instance().ConvertToData(*texts);
        _root = std::filesystem::temp_directory_path() /
                ("vantrel-lobby-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_root / "content/Android");
        // The lobby scene's screen manager with its three layers.
        sceneContents["Lobby"] = []
        {
            Platform::GameObject& root = Platform::GameObject::Create("UIRoot");
            auto& ui = root.AddComponent<Core::UIManager>();
            for (const auto& [layer, name] :
                 {std::pair{Core::UILayerType::Top, "Top"}, std::pair{Core::UILayerType::Center, "Center"},
                  std::pair{Core::UILayerType::Bottom, "Bottom"}})
            {
                ui.SetUILayer(layer, Platform::GameObject::Create(name, &root.transform()).transform());
            }
        };
    }

    void TearDown() override
    {
        Tools::AnnouncementPopup::SetOpener({});
        _content.reset();
        ScenePeers::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

    // A content catalog whose screens are the given addresses, each built as an empty screen object.
    void StartContent(const std::vector<std::string>& addresses)
    {
        nlohmann::json catalog;
        catalog["locations"] = nlohmann::json::array();
        for (const std::string& address : addresses)
        {
            catalog["locations"].push_back({{"address", address}, {"provider", "prefab"}});
            Platform::PrefabRegistry::Register(address,
                                               [address]() -> Platform::GameObject&
                                               { return Platform::GameObject::Create(address); });
        }
        std::ofstream(_root / "content/Android/catalog_vantrel.json") << catalog.dump();
        Platform::Content::ContentSettings settings;
        settings.RuntimePath = (_root / "content").string();
        settings.CacheFolder = (_root / "cache").string();
        settings.RetryDelaySeconds = 0.0f;
        _content = std::make_unique<Platform::Content::ContentSystem>(settings);
    }

    static SceneHandlerContents Screens(const std::vector<std::string>& addresses)
    {
        SceneHandlerContents contents;
        for (const std::string& address : addresses)
        {
            UIObjectAssetData record;
            record.UILayerType = Core::UILayerType::Center;
            record.Reference = Platform::Content::ContentReference(address);
            contents.UIObjects.push_back(record);
        }
        return contents;
    }

    // Starts the switch and steps until the backend has been asked.
    void StartSwitch(std::shared_ptr<LobbyScene> lobby)
    {
        _finishedBefore = _services->finished;
        Core::SceneLoadingHandler::LoadScene("Lobby", std::move(lobby));
        ASSERT_GE(StepUntil([&] { return _calls->size() >= 3; }), 0);
    }
    bool SwitchEnded() const { return _services->finished > _finishedBefore; }

    std::size_t Count(const std::string& line) const
    {
        return static_cast<std::size_t>(std::count(_calls->begin(), _calls->end(), line));
    }

    std::string LobbyErrorText() const
    {
        return Data::LocalizationManager::Instance().Get(
            Data::LocalizationKey::ERROR_MSG_FAILED_TO_INIT_LOBBY);
    }

    std::shared_ptr<Lines> _calls = std::make_shared<Lines>();
    std::shared_ptr<std::vector<std::pair<float, std::string>>> _popups =
        std::make_shared<std::vector<std::pair<float, std::string>>>();
    FakeFrontend _frontend;
    ScopedInstance<IFrontendServiceClient> _frontendInstance{&_frontend};
    FakeTopFrame _topFrame;
    ScopedInstance<UI::ITopFrameUI> _topFrameInstance{&_topFrame};
    FakeLobbyUI _lobbyUI;
    ScopedInstance<UI::ILobbyUI> _lobbyUIInstance{&_lobbyUI};
    FakeLootBoxes _lootBoxes;
    ScopedInstance<UI::ILootBoxClaimableChecker> _lootBoxesInstance{&_lootBoxes};
    FakeParty _party;
    ScopedInstance<UI::IGroupRunnerManager> _partyInstance{&_party};
    FakeNickname _nickname;
    ScopedInstance<UI::IEnterNickNameUI> _nicknameInstance{&_nickname};
    FakeGallery _gallery;
    ScopedInstance<UI::IGalleryController> _galleryInstance{&_gallery};
    FakeAccount _account;
    ScopedInstance<IUserDataManager> _accountInstance{&_account};
    std::filesystem::path _root;
    std::unique_ptr<Platform::Content::ContentSystem> _content;
    int _finishedBefore = 0;
};

TEST_F(LobbyEntry, TheBackendRequestsStartWithTheLoadAndAreAwaitedOnlyOnceTheSceneIsSwitchedIn)
{
    StartSwitch(std::make_shared<LobbyScene>("LobbyScene", SceneHandlerContents{}));
    EXPECT_EQ(*_calls, (Lines{"Sync", "GetCatalog", "GetLayout", "GalleryController.Init"}));

    // Unanswered, the requests hold the switch behind the loading screen; nothing is refreshed.
    Step(120);
    EXPECT_FALSE(SwitchEnded());
    EXPECT_EQ(Count("TopFrameUI.Refresh"), 0u);
    EXPECT_TRUE(_popups->empty());

    _frontend.AnswerAll();
    ASSERT_GE(StepUntil([&] { return SwitchEnded(); }), 0);
    const Lines after(_calls->begin() + 4, _calls->end());
    EXPECT_EQ(after, (Lines{"TopFrameUI.Refresh", "LobbyUI.Refresh", "TryClaimLootBox",
                            "GroupRunnerManager.Clear", "GalleryController.InitCamera"}));
    EXPECT_TRUE(_popups->empty());
    EXPECT_EQ(_sceneManager->SceneType(), SceneType::LOBBY);
}

struct RequestCase
{
    const char* name;
    // Which of Sync, GetCatalog, GetLayout fails (-1: none) and which never answers (-1: none).
    int failing;
    int silent;
};

class LobbyRequests : public LobbyEntry, public ::testing::WithParamInterface<RequestCase>
{
};

TEST_P(LobbyRequests, AFailedOrSilentRequestShowsTheLobbyErrorAndNothingIsRefreshed)
{
    StartSwitch(std::make_shared<LobbyScene>("LobbyScene", SceneHandlerContents{}));
    const RequestCase& request = GetParam();
    const auto fail = std::make_exception_ptr(std::runtime_error("the service answered 503"));
    const auto settle = [&](int which, auto& source)
    {
        if (which == request.silent)
        {
            return;
        }
        if (which == request.failing)
        {
            source->TrySetException(fail);
        }
        else if constexpr (requires { source->TrySetResult(); })
        {
            source->TrySetResult();
        }
        else
        {
            source->TrySetResult({});
        }
    };
    settle(0, _frontend.sync);
    settle(1, _frontend.catalog);
    settle(2, _frontend.layout);

    ASSERT_GE(StepUntil([&] { return SwitchEnded(); }, 60 * 40), 0);
    ASSERT_EQ(_popups->size(), 1u);
    EXPECT_EQ(_popups->front().second, LobbyErrorText());
    EXPECT_EQ(_popups->front().second, "The lobby could not be prepared.");
    if (request.silent >= 0)
    {
        // On the frame clock: the limit runs from the request's start, so the popup comes after 30 s and
        // within the frames of the load and the switch.
        const float waited = _popups->front().first - _frontend.firstCallTime;
        EXPECT_GE(waited, LobbyScene::kRequestTimeLimitSeconds);
        EXPECT_LT(waited, LobbyScene::kRequestTimeLimitSeconds + 0.5f);
    }
    EXPECT_EQ(Count("TopFrameUI.Refresh"), 0u);
    EXPECT_EQ(Count("LobbyUI.Refresh"), 0u);
    EXPECT_EQ(Count("TryClaimLootBox"), 0u);
    // The lobby still opens.
    EXPECT_EQ(Count("GroupRunnerManager.Clear"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Backend, LobbyRequests,
                         ::testing::Values(RequestCase{"SyncFails", 0, -1},
                                           RequestCase{"CatalogFails", 1, -1},
                                           RequestCase{"LayoutFails", 2, -1},
                                           RequestCase{"SyncNeverAnswers", -1, 0},
                                           RequestCase{"LayoutNeverAnswers", -1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LobbyEntry, LeftOverRunnersAreDespawnedOneEveryTenthOfASecondAndEachIsLogged)
{
    NetworkRunner& host = StartPersistentPeer(GameMode::Host);
    ASSERT_GE(StepUntil([&] { return host.IsRunning(); }), 0);
    for (int i = 0; i < 3; ++i)
    {
        Platform::Object::DontDestroyOnLoad(SpawnRunner(host, Platform::Net::PlayerRef::None()).gameObject());
    }
    Step();
    ASSERT_EQ(AgentManager::AllAgents().size(), 3u);
    _frontend.answerSync = true;
    _frontend.catalog->TrySetResult({});
    _frontend.layout->TrySetResult();

    std::vector<float> despawnTimes;
    std::size_t registered = 3;
    _finishedBefore = _services->finished;
    Core::SceneLoadingHandler::LoadScene("Lobby",
                                         std::make_shared<LobbyScene>("LobbyScene", SceneHandlerContents{}));
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      for (; registered > AgentManager::AllAgents().size(); --registered)
                      {
                          despawnTimes.push_back(Platform::Time::GetTime());
                      }
                      return SwitchEnded();
                  }),
              0);

    ASSERT_EQ(despawnTimes.size(), 3u);
    for (std::size_t i = 1; i < despawnTimes.size(); ++i)
    {
        const float gap = despawnTimes[i] - despawnTimes[i - 1];
        EXPECT_GE(gap, LobbyScene::kDespawnIntervalSeconds - 1e-4f);
        EXPECT_LT(gap, LobbyScene::kDespawnIntervalSeconds + 2.0f * kFrame);
    }
    EXPECT_EQ(CountLogged("De-spawning player "), 3u);
    // The requests were awaited after the despawns, and answered: the screens refresh.
    EXPECT_EQ(Count("TopFrameUI.Refresh"), 1u);
}

TEST_F(LobbyEntry, AFailedScreenLoadRunsTheLoadAgainAtMostTwiceThenShowsTheLobbyError)
{
    StartContent({"ui/TopFrameUI"});
    _frontend.answerSync = true;
    _frontend.catalog->TrySetResult({});
    _frontend.layout->TrySetResult();
    auto lobby = std::make_shared<LobbyScene>("LobbyScene", Screens({"ui/TopFrameUI", "ui/MissingUI"}));
    _finishedBefore = _services->finished;
    Core::SceneLoadingHandler::LoadScene("Lobby", lobby);
    ASSERT_GE(StepUntil([&] { return SwitchEnded(); }), 0);

    EXPECT_EQ(lobby->LoadRepeats(), LobbyScene::kMaxLoadRepeats);
    EXPECT_EQ(CountLogged("ui/MissingUI AsyncOperationStatus.Failed"), 3u);
    // Every run of the load asks the backend again.
    EXPECT_EQ(Count("Sync"), 3u);
    ASSERT_EQ(_popups->size(), 1u);
    EXPECT_EQ(_popups->front().second, LobbyErrorText());
    // The lobby opens with what loaded.
    EXPECT_FALSE(lobby->UIObjectInstances().empty());
    EXPECT_EQ(Count("TopFrameUI.Refresh"), 1u);
}

TEST_F(LobbyEntry, AScreenLoadThatSucceedsOnARepeatShowsNoError)
{
    StartContent({"ui/FlakyUI"});
    // The screen's template fails to build the first time only.
    auto attempts = std::make_shared<int>(0);
    Platform::PrefabRegistry::Register("ui/FlakyUI",
                                       [attempts]() -> Platform::GameObject&
                                       {
                                           if ((*attempts)++ == 0)
                                           {
                                               throw std::runtime_error("template not ready");
                                           }
                                           return Platform::GameObject::Create("ui/FlakyUI");
                                       });
    _frontend.answerSync = true;
    _frontend.catalog->TrySetResult({});
    _frontend.layout->TrySetResult();
    auto lobby = std::make_shared<LobbyScene>("LobbyScene", Screens({"ui/FlakyUI"}));
    ASSERT_GE(Switch("Lobby", lobby), 0);

    EXPECT_EQ(lobby->LoadRepeats(), 1);
    EXPECT_EQ(CountLogged("ui/FlakyUI AsyncOperationStatus.Failed"), 1u);
    EXPECT_EQ(lobby->UIObjectInstances().size(), 1u);
    EXPECT_TRUE(_popups->empty());
}

struct NicknameCase
{
    const char* name;
    const char* nickname;
    bool asked;
};

class LobbyNickname : public LobbyEntry, public ::testing::WithParamInterface<NicknameCase>
{
};

TEST_P(LobbyNickname, IsAskedForWhenTheAccountHasNone)
{
    _account.account.Nickname = GetParam().nickname;
    _frontend.answerSync = true;
    _frontend.catalog->TrySetResult({});
    _frontend.layout->TrySetResult();
    ASSERT_GE(Switch("Lobby", std::make_shared<LobbyScene>("LobbyScene", SceneHandlerContents{})), 0);
    EXPECT_EQ(Count("EnterNickNameUI.Open"), GetParam().asked ? 1u : 0u);
    EXPECT_EQ(Count("EnterNickNameUI.Open(action)"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Accounts, LobbyNickname,
                         ::testing::Values(NicknameCase{"Empty", "", true},
                                           NicknameCase{"Spaces", "   ", true},
                                           NicknameCase{"Named", "Runner", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LobbyEntry, TheCountIsTheMusicAndUISoundsStillToLoadTheAtlasesAndTheScreens)
{
    SceneHandlerContents contents = Screens({"ui/A", "ui/B", "ui/C"});
    contents.SceneSpriteAtlases.emplace_back("atlas/Lobby");
    contents.CommonSpriteAtlases.emplace_back("atlas/Common");
    LobbyScene lobby("LobbyScene", contents);
    // No sound table: nothing is left to load.
    EXPECT_EQ(lobby.TotalLoadCount(), 2 + 3);
}

} // namespace
} // namespace Vantrel::Engine::Testing
