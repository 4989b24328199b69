/*
 * Drives the player from the current scene into the tutorial match. Execute subscribes to scene
 * loads and starts the Move coroutine, which goes step by step through account, session, hero and
 * sounds up to StartGame, then waits out a time limit. The scene load event decides the outcome:
 * OnSceneLoaded either completes the command and stops Move, or calls Fail. Errors inside Move are
 * gathered as a text and also end in Fail.
 */
#include "tutorial/ingame/MoveToTutorialMapCommand.h"

#include "backend/endpoints/VTServiceEndpointFactory.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "framework/scene/SceneLoadingHandler.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VTAudio.h"
#include "items/ItemObjectSpawner.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/records/NetworkRoomInfo.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/TimeoutException.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/net/GameMode.h"
#include "platform/net/NetworkRunner.h"
#include "session/game/GameManager.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/SessionLauncher.h"
#include "session/players/Player.h"
#include "session/scenes/GameSceneManager.h"
#include "session/spawn/VTHeroSpawner.h"
#include "tutorial/TutorialInvoker.h"
#include "ui/AnnouncementUI.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Vantrel::Engine::Tutorial::InGame
{

namespace
{

// Gives an empty region when the endpoint factory is missing, is of another type or has no record.
// Other exceptions travel on to Move, which turns them into a failure.
std::string CurrentSessionRegion()
{
    if (auto* endpoints = dynamic_cast<VTServiceEndpointFactory*>(IVTServiceEndpointFactory::Instance()))
    {
        try
        {
            return endpoints->CurrentStageInfo().NetworkRegion;
        }
        catch (const std::out_of_range& e)
        {
            Core::DebugPrint::LogWarning(MoveToTutorialMapCommand::kLogTag,
                                         std::string("no stage record for the room: ") + e.what());
        }
    }
    return {};
}

// The session's world and the local player are there.
bool WorldAndPlayerSpawned()
{
    // Polled by Move while the session opens, so each part may still be null; the launcher is
    // tested before its children are searched.
    GameLauncher* launcher = GameLauncher::Instance();
    const Core::IPlayerManager* players = Core::VT::PlayerManager();
    return GameManager::Instance() != nullptr && Core::VT::GamePhaseManager() != nullptr &&
           Core::VT::TeamManager() != nullptr && launcher != nullptr &&
           launcher->GetComponentInChildren<Item::ItemObjectSpawner>() != nullptr &&
           launcher->GetComponentInChildren<VTHeroSpawner>() != nullptr && players != nullptr &&
           players->Local() != nullptr;
}

} // namespace

MoveToTutorialMapCommand::~MoveToTutorialMapCommand()
{
    // The subscribed lambda holds this, so the subscription must not outlive the command.
    Unsubscribe();
}

void MoveToTutorialMapCommand::Init()
{
    TutorialCommand::Init();
    // A scene load awaited by an earlier run must not complete the new one.
    Unsubscribe();
}

void MoveToTutorialMapCommand::Cancel()
{
    _move.Stop();
    // Left subscribed, the next scene load could still complete a cancelled command.
    Unsubscribe();
}

void MoveToTutorialMapCommand::Unsubscribe()
{
    if (_sceneLoaded != 0)
    {
        Core::SceneLoadingHandler::OnEverySceneLoaded().Unsubscribe(_sceneLoaded);
        _sceneLoaded = 0;
    }
}

void MoveToTutorialMapCommand::Execute()
{
    TutorialCommand::Execute();
    Unsubscribe();
    // Subscribed before Move starts, so the match's load cannot come unnoticed.
    _sceneLoaded = Core::SceneLoadingHandler::OnEverySceneLoaded().Subscribe([this] { OnSceneLoaded(); });
    if (auto* scenes = dynamic_cast<GameSceneManager*>(IGameSceneManager::Instance()))
    {
        scenes->SetReady(true);
    }
    // Move throws when it finds no launcher, so one is made from the template first.
    if (GameLauncher::Instance() == nullptr && _template != nullptr)
    {
        Platform::Object::Instantiate(*_template);
    }
    Platform::Task<void> move = Move(_move.Restart());
    move.Forget();
}

void MoveToTutorialMapCommand::OnSceneLoaded()
{
    // A match that could not load sends the player back out: the course's commands cannot run there.
    const IGameSceneManager* scenes = IGameSceneManager::Instance();
    // A missing scene manager does not count as another scene: the load is then taken as the
    // match's.
    if (scenes != nullptr && scenes->SceneType() != SceneType::IN_GAME)
    {
        Fail("the tutorial map did not load: the player is back in another scene");
        return;
    }
    Core::DebugPrint::Log(kLogTag, "Tutorial Map Loaded");
    Unsubscribe();
    // Ends Move's closing delay, which would otherwise run out and fail a course that has loaded.
    _move.Stop();
    SetCompleted(true);
}

void MoveToTutorialMapCommand::Fail(const std::string& why)
{
    Core::DebugPrint::LogError(kLogTag, why);
    // Unsubscribed before the shutdown, so a scene load that follows it cannot call Fail again.
    Unsubscribe();
    _move.Stop();
    if (SessionLauncher* session = SessionLauncher::Instance())
    {
        if (Platform::Net::NetworkRunner* runner = session->Runner();
            runner != nullptr && !runner->IsShutdown())
        {
            runner->Shutdown().Forget();
        }
    }
    UI::AnnouncementUI::Open(Data::LocalizationKeyExtension::Get(Data::LocalizationKey::ERROR_MSG_JOIN_MATCH))
        .Forget();
    // The course ends here; this command goes with it.
    if (TutorialInvoker* invoker = TutorialInvoker::Instance())
    {
        // Must stay last: the command may be gone once this returns, so no member may be touched
        // after it.
        invoker->CancelCurrentScenario();
    }
}

Platform::Task<void> MoveToTutorialMapCommand::Move(Platform::CancellationToken token)
{
    std::string failure;
    try
    {
        IFrontendServiceClient* client = IFrontendServiceClient::Instance();
        if (client == nullptr)
        {
            throw std::runtime_error("no frontend client to synchronise the account");
        }
        Platform::Task<std::shared_ptr<UserData>> sync = client->Sync();
        co_await sync;
        // Sync is given no token, so a cancel during it shows only here.
        token.ThrowIfCancellationRequested();
        GameLauncher* launcher = GameLauncher::Instance();
        if (launcher == nullptr)
        {
            throw std::runtime_error("no game launcher");
        }
        NetworkRoomInfo room;
        room.Region = CurrentSessionRegion();
        room.MapCreatorId = kOfficialCreatorId;
        room.MapName = TUTORIAL_MAP_NAME;
        room.MatchType = MatchType::HostJoin;
        room.Mode = Data::ModeType::Main;
        room.LobbySessionState = LobbySessionState::None;
        launcher->SetGameMode(Platform::Net::GameMode::Single);
        Platform::Task<bool> entered = launcher->OnEnterLobby(room);
        // False while the task is still pending. IsFaulted is tested first, so GetResult is not
        // asked of a faulted task.
        const auto enterFailed = [&entered]
        { return entered.IsCompleted() && (entered.IsFaulted() || !entered.GetResult()); };
        // Either outcome ends the wait: an early failure does not have to run down the 60 s limit,
        // and the world may be up before OnEnterLobby has finished.
        Platform::Task<void> ready = Platform::WaitUntil(
            [&] { return enterFailed() || WorldAndPlayerSpawned(); }, token,
            Platform::TimeLimit(kMoveLimitSeconds, Platform::DelayType::UnscaledDeltaTime));
        co_await ready;
        if (enterFailed())
        {
            throw std::runtime_error("the tutorial's session did not open");
        }
        auto* player = dynamic_cast<Player*>(Core::VT::PlayerManager()->Local());
        if (player == nullptr)
        {
            throw std::runtime_error("the tutorial's session has no local player record");
        }
        player->SetHeroLevel(_overrideData.HeroLevel);
        player->RPC_LobbyHeroUpdate(_overrideData.HeroId, _overrideData.SkinId);
        Platform::Task<void> sounds = Core::SoundManager::Instance().LoadSoundInfos(
            {Core::VTAudio::AudioType::Music, Core::VTAudio::AudioType::UISound});
        co_await sounds;
        // As with Sync, the sound load is not given the token.
        token.ThrowIfCancellationRequested();
        SessionLauncher* session = SessionLauncher::Instance();
        if (session == nullptr)
        {
            throw std::runtime_error("no session launcher to start the match");
        }
        session->StartGame();
        // The match scene's load completes the command; one that never ends fails the move.
        Platform::Task<void> loaded =
            Platform::Delay(kMoveLimitSeconds, Platform::DelayType::UnscaledDeltaTime, token);
        // Ends normally only when no scene load has stopped the move in time. This limit starts
        // afresh after StartGame, so the session's 60 s and these 60 s add up.
        co_await loaded;
        failure = "the tutorial map did not load within " +
                  std::to_string(static_cast<int>(kMoveLimitSeconds)) + " s";
    }
    catch (const Platform::OperationCanceledException&)
    {
        // Whatever stopped the move has settled the outcome already, so no failure is reported.
        co_return;
    }
    catch (const Platform::TimeoutException&)
    {
        failure = "the tutorial's session did not get its world and player within " +
                  std::to_string(static_cast<int>(kMoveLimitSeconds)) + " s";
    }
    catch (const std::exception& error)
    {
        failure = error.what();
    }
    Fail(failure);
}

} // namespace Vantrel::Engine::Tutorial::InGame
