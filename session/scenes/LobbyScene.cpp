/*
 * Brings up the lobby in stages. RunLoad fires three backend requests without waiting and loads
 * sounds, UI objects, atlas and gallery side by side; a UI object that fails starts the whole run
 * again up to a limit. SwitchScene clears the old session's agents and pooled objects, then
 * SwitchScenePost waits for those requests before it refreshes the UI. The three request tasks are
 * the link between the two stages, so Load has to come before SwitchScene. Init resets what a
 * match left behind and prepares the player's screen.
 */
#include "session/scenes/LobbyScene.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationManager.h"
#include "framework/debug/DebugPrint.h"
#include "framework/sound/SoundManager.h"
#include "framework/tools/AnnouncementPopup.h"
#include "framework/tools/CommandLineUtils.h"
#include "framework/tools/StopwatchUtils.h"
#include "framework/tools/StringExtensions.h"
#include "framework/tools/UtilsPopupGuards.h"
#include "framework/ui/IBaseUI.h"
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
#include "platform/async/Waits.h"
#include "platform/async/WhenAll.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkRunner.h"
#include "session/launcher/GameLauncher.h"
#include "session/pools/NetworkObjectPool.h"
#include "session/scenes/GameSceneManager.h"
#include "session/scenes/RegisteredAgentDespawner.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace Vantrel::Engine
{
namespace
{
constexpr const char* kLoadStopwatch = "LobbyScene:Load";
constexpr const char* kGalleryStopwatch = "LobbyScene:InitGallery";
constexpr const char* kUIObjectsStopwatch = "LobbyScene:LoadUIObjects";
const std::string kDespawnLogLead = "De-spawning player ";

std::string ElapsedText(const std::string& stopwatch)
{
    // Reading the time also stops the watch, so each name needs a StartStopwatch before the next
    // reading; an unknown name gives "0ms".
    const std::shared_ptr<Tools::Stopwatch> watch = Tools::StopwatchUtils::StopStopwatch(stopwatch);
    return std::to_string(watch ? watch->ElapsedMilliseconds() : 0) + "ms";
}

// Drops the catalog value so that the request fits the same Task<void> type as the other two. An
// exception from the request still passes through the await.
[[maybe_unused]] Platform::Task<void> WithoutResult(Platform::Task<IFrontendServiceClient::Catalog> request)
{
    (void)co_await request;
}

// Returns a failed task instead of an empty one, because WithinLimit takes an empty task for
// finished and the missing client would go unnoticed.
[[maybe_unused]] Platform::Task<void> Unavailable()
{
    return Platform::Task<void>::FromException(
        std::make_exception_ptr(std::runtime_error("the frontend service client is not available")));
}

// The request's own outcome once it has ended, a time-out when it runs longer than the limit.
Platform::Task<void> WithinLimit(Platform::Task<void> request, float seconds)
{
    // A request that was never started has nothing to wait for and counts as ended.
    if (!request.IsValid())
    {
        co_return;
    }
    // This wait watches completion only, and a failed request is complete too. The lambda holds
    // its own copy of the task handle.
    Platform::Task<void> ended =
        Platform::WaitUntil([request] { return request.IsCompleted(); }, {}, seconds);
    co_await ended;
    // By now the request has ended, so this await costs no time; it is there to raise the
    // request's own exception, which the wait above does not report.
    co_await request;
}

std::string LobbyErrorText()
{
    const auto* texts = Data::LocalizationManager::Current();
    // Without a localization manager the popup shows the key's name, so it still has a text.
    return texts != nullptr ? texts->Get(Data::LocalizationKey::ERROR_MSG_FAILED_TO_INIT_LOBBY)
                            : std::string("ERROR_MSG_FAILED_TO_INIT_LOBBY");
}
} // namespace

std::int32_t LobbyScene::TotalLoadCount()
{
    // The same two types that RunLoad hands to LoadSounds; change both places together, or the
    // count no longer matches what is loaded.
    const std::array<Core::VTAudio::AudioType, 2> types{Core::VTAudio::AudioType::Music,
                                                        Core::VTAudio::AudioType::UISound};
    return Core::SoundManager::Instance().GetAudiosToLoadCount(types) + GameSceneBase::TotalLoadCount() +
           static_cast<std::int32_t>(UIObjectAssetDataList().size());
}

Platform::Task<void> LobbyScene::Load()
{
    // The counter and the popup flag are reset only here. Repeats call RunLoad directly, since
    // going through Load would restore the allowance each time and a lasting failure would repeat
    // without end.
    _loadRepeats = 0;
    _failurePopupShown = false;
    return RunLoad();
}

Platform::Task<void> LobbyScene::RunLoad()
{
    // The requests start ahead of the asset loads and run alongside them; nothing in this routine
    // awaits them. A repeated load replaces all three tasks with new ones, and
    // AwaitBackendRequests sees the latest. Headless mode sends none.
    if (!Core::CommandLineUtils::IsHeadlessMode())
    {
        if (IFrontendServiceClient* client = IFrontendServiceClient::Instance())
        {
            _userDataSyncTask = client->Sync();
            _getCatalogTask = WithoutResult(client->GetCatalog());
            _getLayoutTask = client->GetLayout();
        }
        else
        {
            _userDataSyncTask = Unavailable();
            _getCatalogTask = Unavailable();
            _getLayoutTask = Unavailable();
        }
    }
    Tools::StopwatchUtils::StartStopwatch(kLoadStopwatch);
    std::vector<Platform::Task<void>> steps;
    steps.push_back(LoadSounds({Core::VTAudio::AudioType::Music, Core::VTAudio::AudioType::UISound}));
    steps.push_back(LoadUIObjects());
    steps.push_back(LoadAtlas());
    steps.push_back(InitGallery());
    // All four steps are already under way when they are joined, so none may count on another
    // having finished.
    Platform::Task<void> all = Platform::WhenAll(std::move(steps));
    co_await all;
    Core::DebugPrint::Log(kLogTag, std::string("Load: ") + ElapsedText(kLoadStopwatch));
}

Platform::Task<void> LobbyScene::InitGallery()
{
    Tools::StopwatchUtils::StartStopwatch(kGalleryStopwatch);
    // Without a gallery controller this step simply ends, and the load goes on.
    if (UI::IGalleryController* gallery = UI::IGalleryController::Instance())
    {
        Platform::Task<void> init = gallery->Init();
        co_await init;
    }
    Core::DebugPrint::Log(kLogTag, std::string("InitGallery: ") + ElapsedText(kGalleryStopwatch));
}

Platform::Task<void> LobbyScene::LoadUIObjects()
{
    Tools::StopwatchUtils::StartStopwatch(kUIObjectsStopwatch);
    std::vector<Platform::Task<void>> loads;
    for (const UIObjectAssetData& record : UIObjectAssetDataList())
    {
        if (!IsCachedScreen(record))
        {
            loads.push_back(LoadUIObject(record));
        }
    }
    // LoadUIObject handles a failed instantiation itself, so one missing object does not end this
    // wait with that exception; it may lengthen it by a repeated load.
    Platform::Task<void> all = Platform::WhenAll(std::move(loads));
    co_await all;
    Core::DebugPrint::Log(kLogTag, "LoadUIObjects: " + ElapsedText(kUIObjectsStopwatch) + " | " +
                                       std::to_string(UIObjectAssetDataList().size()));
}

Platform::Task<void> LobbyScene::LoadUIObject(UIObjectAssetData record)
{
    Core::UIManager& ui = Core::UIManager::Instance();
    Platform::GameObject* instance = nullptr;
    try
    {
        // The instance is created directly under its layer, so no later placing step is needed,
        // unlike in LevelSpawnableSceneBase, which places its objects afterwards.
        auto handle = Platform::Content::ContentSystem::Require().InstantiateAsync(
            record.Reference.RuntimeKey(), &ui.GetUILayer(record.UILayerType), false);
        Platform::Task<Platform::Ref<Platform::GameObject>> instantiation = handle.GetTask();
        instance = (co_await instantiation).Get();
    }
    catch (const std::exception& e)
    {
        // The exception is only logged; `instance` is still null, so a throw and an empty result
        // share the failure branch below.
        Platform::Debug::LogWarning(e.what());
    }
    if (instance == nullptr)
    {
        Platform::Debug::Log(record.Reference.RuntimeKey() + " AsyncOperationStatus.Failed");
        // The counter is shared by all objects and all nested runs, so the limit holds for one
        // Load, not for one object: two objects failing in the same run use up two repeats. It is
        // raised before RunLoad so that failures in the nested run see the new value.
        if (_loadRepeats < kMaxLoadRepeats)
        {
            // The whole load runs again; this one ends with it, having registered nothing.
            ++_loadRepeats;
            Platform::Task<void> again = RunLoad();
            co_await again;
        }
        else if (!_failurePopupShown)
        {
            // Set before the popup opens, so when several objects fail after the last repeat, only
            // the first one shows it. The popup is not awaited, and the load can end while it is
            // open.
            _failurePopupShown = true;
            Tools::AnnouncementPopup::Open(LobbyErrorText()).Forget();
        }
        co_return;
    }
    DropCopySuffix(*instance);
    ui.AddUI(*instance);
    Core::IBaseUI* screen = instance->GetComponent<Core::IBaseUI>();
    // A cached screen belongs to the screen cache and outlives the scene; the others go with it.
    if (screen == nullptr || !screen->IsCache())
    {
        MutableUIObjectInstances().push_back(Platform::Ref<Platform::GameObject>(instance));
    }
    if (screen != nullptr)
    {
        screen->OnLoad(record.UILayerType, *instance);
    }
    if (auto* lobby = instance->GetComponent<UI::ILobbyUI>())
    {
        // Within this class the plain name GameLauncher is the accessor called here, so the type
        // has to be written Engine::GameLauncher.
        if (auto* launcher = dynamic_cast<Engine::GameLauncher*>(GameLauncher()))
        {
            launcher->SetLobbyUI(*lobby);
        }
        // Opened last, when the object is registered, loaded and known to the launcher.
        lobby->Open();
    }
}

Platform::Routine LobbyScene::SwitchScene()
{
    Platform::Routine despawns =
        RegisteredAgentDespawner::DespawnSpaced(kDespawnLogLead, kDespawnIntervalSeconds);
    // The spaced despawns have to finish before the pool is emptied below.
    co_yield std::move(despawns);
    // Looked up once the despawns are done: the session may have ended meanwhile.
    Platform::Net::NetworkRunner* runner = FindSessionRunner();
    // With no runner, or one already shut down, the pool step is skipped and the switch still goes
    // on to SwitchScenePost.
    if (runner != nullptr && !runner->IsShutdown())
    {
        // The runner may use another object provider; only a NetworkObjectPool has objects to
        // clear here.
        if (auto* pool = dynamic_cast<NetworkObjectPool*>(&runner->ObjectProvider()))
        {
            pool->DespawnObject(*runner);
        }
    }
    co_yield SwitchScenePost();
}

Platform::Task<void> LobbyScene::AwaitBackendRequests()
{
    std::vector<Platform::Task<void>> requests;
    for (const Platform::Task<void>& request : {_userDataSyncTask, _getCatalogTask, _getLayoutTask})
    {
        // Each request gets its own limit, and the limits run side by side, so three stuck
        // requests cost about one limit, not three. The time counts from this point, not from the
        // sending in RunLoad.
        requests.push_back(WithinLimit(request, kRequestTimeLimitSeconds));
    }
    Platform::Task<void> all = Platform::WhenAll(std::move(requests));
    co_await all;
}

Platform::Routine LobbyScene::SwitchScenePost()
{
    if (!Core::CommandLineUtils::IsHeadlessMode())
    {
        Platform::Task<bool> loading =
            Tools::Utils::PopupOnErrorAsync([this] { return AwaitBackendRequests(); }, LobbyErrorText(),
                                            [] { Platform::Application::Quit(); });
        const bool loaded = co_await loading;
        // A failed or late request ends the routine here, so nothing below refreshes from data
        // that did not arrive.
        if (!loaded)
        {
            co_return;
        }
    }
    // From here on each UI part is optional and looked up on its own; these steps are reached in
    // headless mode too.
    if (UI::ITopFrameUI* topFrame = UI::ITopFrameUI::Instance())
    {
        topFrame->Refresh();
    }
    if (UI::ILobbyUI* lobby = UI::ILobbyUI::Instance())
    {
        lobby->Refresh();
    }
    if (UI::ILootBoxClaimableChecker* lootBoxes = UI::ILootBoxClaimableChecker::Instance())
    {
        // Comes after the account sync and both refreshes. The routine waits for the claim to end
        // but goes no further on its result.
        Platform::Task<bool> claiming =
            lootBoxes->TryClaimLootBox([] { Core::DebugPrint::Log("LobbyUI", "OnClaimed"); });
        (void)co_await claiming;
    }
}

Platform::Routine LobbyScene::Init()
{
    co_yield GameSceneBase::Init();
    // Deck and party are cleared in headless mode as well, as the exit for it comes only further
    // down.
    DeckManager::Instance().Clear();
    if (UI::IGroupRunnerManager* party = UI::IGroupRunnerManager::Instance())
    {
        party->Clear();
    }
    if (GameSceneManager* scenes = GameSceneManager::Current())
    {
        scenes->SetSceneType<LobbyScene>();
    }
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        co_return;
    }
    const IUserDataManager* account = IUserDataManager::Instance();
    // A nickname of nothing but spaces counts as missing, so it opens the prompt too. The prompt
    // is not awaited: the gallery camera is set up while it may still be open.
    if (account != nullptr && Tools::StringExtensions::IsNullOrWhiteSpace(account->UserData().Nickname()))
    {
        if (UI::IEnterNickNameUI* nickname = UI::IEnterNickNameUI::Instance())
        {
            nickname->Open(nullptr);
        }
    }
    if (UI::IGalleryController* gallery = UI::IGalleryController::Instance())
    {
        gallery->InitCamera();
    }
}

void LobbyScene::NetworkSpawnReady()
{
    GameSceneBase::NetworkSpawnReady();
    // The base class's step goes first. StopAndPlay settles what happens if this sound is already
    // playing when the lobby becomes ready.
    Core::SoundManager::Instance().Play(kLobbySoundId, Core::SoundManager::SameClipPlayType::StopAndPlay);
}

} // namespace Vantrel::Engine
