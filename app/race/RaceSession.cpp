/*
 * Brings up the scene manager and the game launcher and takes them into a match, either a
 * single-player one with bots or one on a dedicated server. The constructor has to finish first,
 * as Start and Join both work through the launcher it sets up. Both are coroutines that go on
 * while the caller steps the engine, and both report failure by an exception, which the caller
 * finds in the faulted task. They return normally only once the match has been told to start or
 * the server's room has arrived.
 */
#include "app/race/RaceSession.h"

#include "app/startup/GameSceneHandlers.h"
#include "app/startup/WorldPrefabs.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/async/TimeoutException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "session/game/GameManager.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/NetworkConnectionSettings.h"
#include "session/launcher/SessionLauncher.h"
#include "session/scenes/GameSceneManager.h"

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Vantrel::App
{

using Engine::GameLauncher;
using Engine::GameSceneManager;

RaceSession::RaceSession()
{
    Platform::GameObject& scenes = Platform::GameObject::Create("GameSceneManager");
    _scenes = &scenes.AddComponent<GameSceneManager>();
    // The race goes straight to its session: no title scene, no server-status check.
    _scenes->SetStartSceneType(Engine::SceneType::NONE);
    Engine::GameSceneHandlers::Register(*_scenes, Platform::Application::ContentPath());

    const std::string content = Platform::Application::ContentPath();
    Platform::GameObject& launcher = Platform::GameObject::Create("GameLauncher");
    _launcher = &launcher.AddComponent<GameLauncher>();
    // The launcher gets its world templates here, before either Start or Join can enter a session
    // with it.
    _launcher->SetWorldTemplates(
        Engine::WorldPrefabs::Register(Platform::Net::NetworkPrefabTable::Global(), content));
}

// The level name is taken by value because the coroutine may go on after the caller's string is
// gone.
Platform::Task<void> RaceSession::Start(std::string levelName, Engine::Data::ModeType mode, std::int32_t seed)
{
    Engine::NetworkRoomInfo room;
    // The cast keeps a minus sign out of the room name: seed -1 gives "single-4294967295".
    room.RoomName = "single-" + std::to_string(static_cast<std::uint32_t>(seed));
    room.MapCreatorId = Engine::NetworkRoomInfo::OfficialCreatorId;
    room.MapName = levelName;
    room.Mode = mode;
    room.LobbySessionState = Engine::LobbySessionState::HostInLobby;
    // The game mode and the lobby's mode are set before the lobby is entered, as the entry below
    // starts the session.
    _launcher->SetGameMode(Platform::Net::GameMode::Single);
    _launcher->SetLobbySessionModeType(mode);
    Platform::Task<bool> entry = _launcher->OnEnterLobby(room);
    const bool entered = co_await entry;
    if (!entered)
    {
        throw std::runtime_error("the single-player session did not start");
    }
    Engine::SessionLauncher* session = Engine::SessionLauncher::Instance();
    if (session == nullptr)
    {
        throw std::runtime_error("the single-player session has no session launcher");
    }
    try
    {
        // The runner is asked for again at each test, since it may still be null at first. The
        // session is started only when the local player has a record.
        Platform::Task<void> recorded = Platform::WaitUntil(
            [session]
            {
                const Platform::Net::NetworkRunner* runner = session->Runner();
                return runner != nullptr && Engine::PlayerManager::Get(runner->LocalPlayer()) != nullptr;
            },
            {}, Platform::TimeLimit(StartSeconds));
        co_await recorded;
    }
    catch (const Platform::TimeoutException&)
    {
        // The timeout is replaced by a message that says what was missing, as the caller prints
        // only the exception's text.
        throw std::runtime_error("the single-player session got no player record");
    }
    session->StartSingleGameWithBot();
}

Platform::Task<void> RaceSession::Join(std::optional<Platform::Net::NetAddress> server,
                                       std::string sessionName, std::string uid)
{
    Engine::NetworkConnectionSettings& settings = Engine::NetworkConnectionSettings::Instance();
    if (server)
    {
        // Without an address the settings stay as they are; the session name then goes along as
        // the room name.
        settings.SetAddress(*server);
    }
    const std::string where =
        server ? "the server at " + server->ToString() : "the server of the session '" + sessionName + "'";
    // The server checks the user id as the connection comes, before it makes the player anything.
    settings.SetConnectionToken(std::vector<std::uint8_t>(uid.begin(), uid.end()));
    // Taken before the room is entered, so that the time waited covers the whole entry and can
    // tell the two failures at the end apart.
    const auto begin = std::chrono::steady_clock::now();
    Engine::NetworkRoomInfo room;
    room.RoomName = sessionName;
    room.MatchType = Engine::MatchType::Matchmake;
    _launcher->SetGameMode(Platform::Net::GameMode::Client);
    Platform::Task<void> entry = _launcher->OnEnterRoom(room, Engine::SceneType::IN_GAME);
    co_await entry;
    Engine::SessionLauncher* session = Engine::SessionLauncher::Instance();
    // Looked at first because the launcher's own reason says more than the general messages below.
    if (session != nullptr && !session->StartError().empty())
    {
        throw std::runtime_error(session->StartError());
    }
    const Platform::Net::NetworkRunner* runner = session != nullptr ? session->Runner() : nullptr;
    const Engine::GameManager* game = Engine::GameManager::Instance();
    // The room counts as arrived only when the game has its state and a room name that is not
    // empty; the state is tested first, before the room is read.
    const bool roomShown =
        game != nullptr && game->HasState() && !game->RoomInfo.Get().RoomName.ToString().empty();
    if (runner != nullptr && runner->IsRunning() && roomShown)
    {
        co_return;
    }
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    // The entry can end without a room in two ways: with the full wait used up the server sent
    // none, and with time left the connection ended early.
    if (waited >= GameLauncher::RoomNameWaitSeconds)
    {
        throw std::runtime_error(where + " sent no room within " +
                                 std::to_string(static_cast<int>(GameLauncher::RoomNameWaitSeconds)) +
                                 " seconds");
    }
    throw std::runtime_error("the connection to " + where + " ended before its room arrived");
}

} // namespace Vantrel::App
