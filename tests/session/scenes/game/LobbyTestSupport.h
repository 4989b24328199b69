/*
 * Supplies the LobbyEntry fixture, which puts fakes behind the interfaces the lobby uses and lets
 * a test drive a scene switch against them. The backend and screen fakes note calls as lines in
 * one shared list, so a test can check the order of calls across all of them. FakeFrontend also
 * holds the completion sources through which a test answers, fails or ignores each request. Popups
 * go to a second list together with the time they were opened. A test whose scene has screens to
 * instantiate calls StartContent before the switch.
 */
#pragma once

#include "SceneSwitchSupport.h"

#include "data/localization/LocalizationDataAsset.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationManager.h"
#include "framework/tools/AnnouncementPopup.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/session/players/DeckManager.h"
#include "match/core/ui/IEnterNickNameUI.h"
#include "match/core/ui/IGalleryController.h"
#include "match/core/ui/IGroupRunnerManager.h"
#include "match/core/ui/ILootBoxClaimableChecker.h"
#include "match/core/ui/ITopFrameUI.h"
#include "match/core/ui/lobby/ILobbyUI.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/PrefabRegistry.h"
#include "session/scenes/LobbyScene.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace Vantrel::Engine::Testing
{
using Platform::TaskCompletionSource;
using Lines = std::vector<std::string>;

// The three backend requests, each answered when the test says so.
class FakeFrontend final : public IFrontendServiceClient
{
public:
    using Account = std::shared_ptr<UserData>;
    using Layout = std::shared_ptr<const frontend::Layout>;

    // The same source serves every call, so a result set before the request is picked up by it and
    // by each repeat of the load.
    Platform::Task<Catalog> GetCatalog() override
    {
        Record("GetCatalog");
        return catalog->GetTask();
    }
    Platform::Task<Layout> GetLayout() override
    {
        Record("GetLayout");
        return layout->GetTask();
    }
    Platform::Task<Account> Sync() override
    {
        // A fresh answer per request: a repeated load asks again.
        sync = std::make_shared<TaskCompletionSource<Account>>();
        // The flag is read at each call, so repeated loads are answered as well; without it the
        // new task stays pending until the test completes sync.
        if (answerSync)
        {
            sync->TrySetResult(nullptr);
        }
        Record("Sync");
        return sync->GetTask();
    }
    void HandleMatchmakeResponse(const frontend::MatchmakeResponse&) override {}
    void HandleTimeAttackResponse(const frontend::MatchmakeResponse&) override {}

    // The negative start value marks that nothing was called yet. With calls at 1.0 s and 1.5 s,
    // firstCallTime stays at 1.0 and the second call only adds its line.
    void Record(const char* call)
    {
        calls->push_back(call);
        if (firstCallTime < 0.0f)
        {
            firstCallTime = Platform::Time::GetTime();
        }
    }
    // Reaches only the source made by the latest Sync(), so it belongs after the request. The null
    // account and layout count as successful answers.
    void AnswerAll()
    {
        sync->TrySetResult(nullptr);
        catalog->TrySetResult({});
        layout->TrySetResult(nullptr);
    }

    // Null until LobbyEntry::SetUp hands over the common list; recording a call before that would
    // dereference a null pointer.
    std::shared_ptr<Lines> calls;
    bool answerSync = false;
    float firstCallTime = -1.0f;
    std::shared_ptr<TaskCompletionSource<Account>> sync = std::make_shared<TaskCompletionSource<Account>>();
    std::shared_ptr<TaskCompletionSource<Catalog>> catalog =
        std::make_shared<TaskCompletionSource<Catalog>>();
    std::shared_ptr<TaskCompletionSource<Layout>> layout = std::make_shared<TaskCompletionSource<Layout>>();
};

class FakeTopFrame final : public UI::ITopFrameUI
{
public:
    void Refresh() override { calls->push_back("TopFrameUI.Refresh"); }
    void SetShown(bool shown) override { calls->push_back(shown ? "TopFrameUI.Show" : "TopFrameUI.Hide"); }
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
    // Completes on the spot: onClaimed runs before the call returns, so the caller's state must be
    // ready for it. It must not be empty, since calling an empty std::function throws.
    Platform::Task<bool> TryClaimLootBox(std::function<void()> onClaimed) override
    {
        calls->push_back("TryClaimLootBox");
        onClaimed();
        return Platform::Task<bool>::FromResult(true);
    }
    bool IsBoxTicketAvailable() const override { return false; }
    std::shared_ptr<Lines> calls;
};

class FakeParty final : public UI::IGroupRunnerManager
{
public:
    void Clear() override { calls->push_back("GroupRunnerManager.Clear"); }
    void ResetGroup() override { calls->push_back("GroupRunnerManager.ResetGroup"); }
    void CancelGroup() override { calls->push_back("GroupRunnerManager.CancelGroup"); }
    Platform::Task<void> AsyncRequestsData(bool) override { return Reload("AsyncRequestsData"); }
    Platform::Task<void> AsyncInvitesData(bool) override { return Reload("AsyncInvitesData"); }
    Platform::Task<void> AsyncRunnerData() override { return Reload("AsyncRunnerData"); }
    // Common body of the three loading calls above, which drop their bool and finish at once.
    // Passing "AsyncRunnerData" records "GroupRunnerManager.AsyncRunnerData".
    Platform::Task<void> Reload(const char* call)
    {
        calls->push_back(std::string("GroupRunnerManager.") + call);
        return Platform::Task<void>::CompletedTask();
    }
    std::shared_ptr<Lines> calls;
};

class FakeNickname final : public UI::IEnterNickNameUI
{
public:
    // The recorded line tells whether a callback was given; the callback itself is not run.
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
    void SetHero(int heroId, int skinId) override
    {
        calls->push_back("GalleryController.SetHero " + std::to_string(heroId) + " " +
                         std::to_string(skinId));
    }
    void ResetGalleryControlData() override { calls->push_back("GalleryController.ResetGalleryControlData"); }
    std::shared_ptr<Lines> calls;
};

class FakeAccount final : public IUserDataManager
{
public:
    const Engine::UserData& UserData() const override { return account; }
    // The account is held by value: the pointer does not own it.
    std::shared_ptr<const Engine::UserData> UserDataPtr() const override
    {
        // Aliasing an empty owner gives a non-null pointer with a use count of 0. It stays valid
        // only as long as this fake, and later changes to the account show through it.
        return {std::shared_ptr<void>{}, &account};
    }
    void SetUserData(std::shared_ptr<Engine::UserData> data) override
    {
        // The data is copied into the same object, so pointers handed out earlier see the new
        // values; a null argument resets it to a default account.
        account = data ? *data : Engine::UserData{};
    }
    // Nothing of the account is kept on the device.
    void SaveUserData() override {}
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
        // One list for all seven fakes makes the order between them testable; none of them may
        // record a call before this loop has run.
        for (auto* calls : {&_frontend.calls, &_topFrame.calls, &_lobbyUI.calls, &_lootBoxes.calls,
                            &_party.calls, &_nickname.calls, &_gallery.calls})
        {
            *calls = _calls;
        }
        // With a name set, entering the lobby adds no EnterNickNameUI line to the call lists that
        // tests compare exactly.
        _account.account.SetNickname("Runner");
        // The lambda shares ownership of the popup list instead of pointing at the fixture. It
        // returns a completed task, so whoever awaits the popup goes on at once, and it ignores
        // the close callback.
        Tools::AnnouncementPopup::SetOpener(
            [popups = _popups](const std::string& message, Tools::AnnouncementPopup::OnClose)
            {
                popups->emplace_back(Platform::Time::GetTime(), message);
                return Platform::Task<void>::CompletedTask();
            });
        auto texts = Data::LocalizationDataAsset::Load(VANTREL_LOCALIZATION_ASSET);
        Data::LocalizationManager::Instance().ConvertToData(*texts);
        // The process id and the test name keep tests that run side by side out of each other's
        // folder.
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

    // The opener is set through a static call and would outlast the test, so it is cleared. The
    // content system is released before the folder it was given is deleted.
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
            // Captures the address by copy, since the builder is used after the loop has ended. An
            // address that is not listed gets no catalog entry, which is how a test makes a screen
            // load fail.
            Platform::PrefabRegistry::Register(address,
                                               [address]() -> Platform::GameObject&
                                               { return Platform::GameObject::Create(address); });
        }
        // The temporary stream closes at the end of this statement, so the catalog is written out
        // before the ContentSystem is created.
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
        // Taken before LoadScene, because SwitchEnded compares against it: with 2 finished
        // switches here, it turns true at 3.
        _finishedBefore = _services->finished;
        Core::SceneLoadingHandler::LoadScene("Lobby", std::move(lobby));
        ASSERT_GE(StepUntil([&] { return _calls->size() >= 3; }), 0);
    }
    bool SwitchEnded() const { return _services->finished > _finishedBefore; }

    // Compares whole lines, so "EnterNickNameUI.Open" does not count
    // "EnterNickNameUI.Open(action)".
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
    // Each fake is declared before the ScopedInstance that is given its address. Members are
    // destroyed in reverse order, so that holder is gone before the fake is.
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
    // Empty unless the test called StartContent.
    std::unique_ptr<Platform::Content::ContentSystem> _content;
    int _finishedBefore = 0;
};

} // namespace Vantrel::Engine::Testing
